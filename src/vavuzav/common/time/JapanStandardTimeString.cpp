/*
 * Writes calendar fields as a server-zone text and parses such a text back into an instant.
 * Parsing splits at the space, then at the dashes, checks year, month and day in that order, and
 * leaves the time part to TimeOfDayReader. Each failed check throws at once, so the first fault
 * decides the message.
 */
#include "vavuzav/common/time/JapanStandardTimeString.hpp"

#include <optional>
#include <vector>

#include "lang/NumberText.hpp"
#include "lang/Utf16.hpp"
#include "vavuzav/common/time/TimeOfDayReader.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::time {

namespace {

constexpr lang::Int kCode = 7100;

// Gives one piece more than there are separators, empty pieces included, which is why the messages
// in toAppTime subtract 1 from the size. The pieces are views into s, so its text must outlive
// them.
std::vector<std::string_view> splitAt(std::string_view s, char sep) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = s.find(sep, from);
    if (at == std::string_view::npos) {
      pieces.push_back(s.substr(from));
      return pieces;
    }
    pieces.push_back(s.substr(from, at - from));
    from = at + 1;
  }
}

[[noreturn]] void fail(std::string message) { throw error::ClientError(kCode, std::move(message)); }

bool isSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Leading white space and a sign are skipped, then the decimal digits up to
// the first other character are read; trailing characters are ignored. No
// digits, no value.
std::optional<long long> leadingNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && isSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  long long v = 0;
  std::size_t digits = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
    // Further digits are dropped once v reaches the cap, but still counted in digits, so a long
    // run of digits cannot overflow v and still yields a value.
    if (v < 1000000000000LL) v = v * 10 + (s[i] - '0');  // pieces are short; cap far above every range
  }
  if (digits == 0) return std::nullopt;
  return negative ? -v : v;
}

// A missing number is out of every range, so text without digits gets the range message, and
// toAppTime may dereference the value after this check.
bool inRange(std::optional<long long> v, long long lo, long long hi) { return v && *v >= lo && *v <= hi; }

}  // namespace

JapanStandardTimeString JapanStandardTimeString::fromDate(const CalendarDate& date) {
  // The year always takes four digits (0999, not 999); the sign of a year
  // before 0 goes in front of them.
  const long long year = date.year;
  std::string digits = lang::intToText(year < 0 ? -year : year);
  // The sign is kept out of the padding: year -5 becomes "-0005", not "00-5".
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return JapanStandardTimeString{(year < 0 ? "-" : "") + digits + date.format("-%m-%d %H:%M:%S")};
}

AppTime JapanStandardTimeString::toAppTime(const JapanStandardTimeString& s) {
  const auto dateAndTime = splitAt(s.value, ' ');
  if (dateAndTime.size() != 2)
    fail("日期和时间以空格分隔，但空格数为" + lang::intToText(static_cast<long long>(dateAndTime.size()) - 1) + "。");
  const auto ymd = splitAt(dateAndTime[0], '-');
  if (ymd.size() != 3)
    fail("日期以'-'分隔，但'-'的个数为" + lang::intToText(static_cast<long long>(ymd.size()) - 1) + "。");
  const std::string_view year = ymd[0], month = ymd[1], day = ymd[2];
  // Length is counted in UTF-16 units, not bytes, so a piece with non-ASCII characters can pass
  // here and then fail the range check.
  if (lang::utf16Length(year) != 4) fail("请把公历指定为4位数。" + std::string(year));
  const auto y = leadingNumber(year);
  if (!inRange(y, 1970, 2200)) fail("请为年份指定一个介于1970和2200之间的值。" + std::string(year));
  if (lang::utf16Length(month) != 2) fail("请以两位数指定月份。" + std::string(month));
  const auto m = leadingNumber(month);
  if (!inRange(m, 1, 12)) fail("请为月份指定一个介于01到12之间的值。" + std::string(month));
  if (lang::utf16Length(day) != 2) fail("请以两位数指定日期。" + std::string(day));
  const auto d = leadingNumber(day);
  // The day is not compared with the month's length; toUtcMilliseconds carries the excess into the
  // next month.
  if (!inRange(d, 1, 31)) fail("请为日指定一个介于01到31之间的值。" + std::string(day));
  const TimeOfDay time = TimeOfDayReader::read(dateAndTime[1]);
  const double utc =
      CalendarDate::toUtcMilliseconds(static_cast<lang::Int>(*y), static_cast<lang::Int>(*m),
                                      static_cast<lang::Int>(*d), time.hours, time.minutes, time.seconds);
  // The fields were read as if they were UTC, so the zone offset comes off again: with eight
  // hours, 2021-01-01 05:00:00 is the instant 2020-12-31 21:00:00 UTC. AppTime::initStatic must
  // have run first.
  return AppTime::make(utc - AppTime::JAPAN_STANDARD_OFFSET_MILLISECONDS.ms());
}

ds::Result<AppTime, error::ClientError> JapanStandardTimeString::toAppTimeResult(const JapanStandardTimeString& s) {
  using R = ds::Result<AppTime, error::ClientError>;
  // Only ClientError becomes a result; other exceptions pass through to the caller.
  try {
    return R::Ok{toAppTime(s)};
  } catch (const error::ClientError& e) {
    return R::Error{e};
  }
}

}  // namespace vavuzav::common::time
