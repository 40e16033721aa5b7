/*
 * Checks instants kept as milliseconds since 1970 and their conversion to and from server time
 * texts, which lie eight hours ahead of UTC. Formatting goes from AppTime through CalendarDate to
 * text; parsing goes back and validates each piece in a fixed order. Errors are ClientErrors with
 * fixed codes, 2026 for a value without a date and 7100 for a malformed text. Rounding is towards
 * the past, which matters for instants before 1970 and for fractions of a millisecond.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lang/Clock.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/common/time/TimeOfDayReader.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::time::AppTime;
using vavuzav::common::time::CalendarDate;
using vavuzav::common::time::JapanStandardTimeString;
using vavuzav::error::ClientError;

// Returns plain milliseconds, so expected values can be written as arithmetic on parsed texts.
double parse(const std::string& s) { return JapanStandardTimeString::toAppTime(JapanStandardTimeString{s}).ms(); }

std::string show(double ms) { return AppTime::toJapanStandardTimeString(AppTime::make(ms)).value; }

// Catches ClientError alone: an exception of another type leaves the function and fails the test,
// and a call that returns normally is recorded as a failure.
template <class F>
void expectClientError(F f, lang::Int code, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "no error; expected " << message;
  } catch (const ClientError& e) {
    EXPECT_EQ(e.code(), code);
    EXPECT_EQ(e.messageText(), message);
  }
}

TEST(AppTime, RejectsNaNWithCode2026) {
  expectClientError([] { AppTime::make(NAN); }, 2026, "值必须为非NaN");
  expectClientError([] { AppTime::assertNaN(NAN); }, 2026, "值必须为非NaN");
  AppTime::assertNaN(1);
  // An instant without a calendar date (the platform's invalid date) fails
  // like a NaN one when its fields are asked for.
  expectClientError([] { AppTime::toJapanStandardDate(AppTime::make(INFINITY)); }, 2026, "值必须为非NaN");
  // 9e15 is a finite number, so a NaN check on the input would not stop it; the failure comes from
  // asking for its date.
  expectClientError([] { AppTime::toJapanStandardDate(AppTime::make(9e15)); }, 2026, "值必须为非NaN");
  EXPECT_EQ(AppTime::now(lang::VirtualClock(1234.5)).ms(), 1234.5);
  // Eight hours, 8 * 3600000, whatever the name suggests.
  EXPECT_EQ(AppTime::JAPAN_STANDARD_OFFSET_MILLISECONDS.ms(), 28800000);
}

// A quotient a hair below a whole second counts as that second: 1999.9999999999 becomes 2000,
// while 1999.5 is cut to 1000. Negative values go down, so -1.5 becomes -1000.
TEST(AppTime, SecondsAccuracyUsesTheTolerantFloor) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {
      {1999.9999999999, 2000},
      {1999.5, 1000},
      {0, 0},
      {-1.5, -1000},
      // Beyond 2^31 seconds the cut must not wrap.
      {4102444800123.0, 4102444800000.0},
  };
  for (const auto& c : cases) EXPECT_EQ(AppTime::toSecondsAccuracy(AppTime::make(c.in)).ms(), c.out) << c.in;
}

TEST(AppTime, ServerZoneFieldsAndTexts) {
  EXPECT_EQ(show(0), "1970-01-01 08:00:00");
  EXPECT_EQ(show(-1), "1970-01-01 07:59:59");
  // Server midnight of 1970-01-01 is at -28800000, so one millisecond earlier falls on the day
  // before.
  EXPECT_EQ(show(-28800001), "1969-12-31 23:59:59");
  // The fraction of a second is dropped, never rounded up: 999.9 ms more still shows the same
  // second.
  EXPECT_EQ(show(1609448400000.0 + 999.9), "2021-01-01 05:00:00");
  EXPECT_EQ(show(951753600000.0), "2000-02-29 00:00:00");  // 2000-02-28T16:00Z
  EXPECT_EQ(AppTime::toJapanStandardYearMonthDay(AppTime::make(1609448400000.0)), "2021/01/01");
  // An unknown specifier and a lone percent sign at the end are copied as they stand.
  EXPECT_EQ(AppTime::japanStandardFormat(AppTime::make(1609448400000.0), "%Y年%m月%d日 %H時 %q 100%"),
            "2021年01月01日 05時 %q 100%");
  const CalendarDate d = AppTime::toJapanStandardDate(AppTime::make(1609722000000.0));  // 2021-01-04 09:00 server
  // The last field is the weekday, counted from 0 for Sunday.
  EXPECT_EQ(d, (CalendarDate{2021, 1, 4, 9, 0, 0, 1}));
  // 1970-01-01 was a Thursday, 4; three days earlier gives 1.
  EXPECT_EQ(AppTime::toJapanStandardDate(AppTime::make(-86400000.0 * 3)).weekday, 1);  // 1969-12-29, a Monday
  // fromDate writes the fields as given and applies no zone offset.
  EXPECT_EQ(JapanStandardTimeString::fromDate(CalendarDate{2021, 3, 4, 5, 6, 7, 4}).value, "2021-03-04 05:06:07");
}

// The half millisecond must be floored. Cutting towards zero would turn -0.5 into 0 and show the
// next day.
TEST(AppTime, FieldsDropTheFractionTowardThePast) {
  // Half a millisecond before a second starts still lies in the second before.
  EXPECT_EQ(show(-28800000.5), "1969-12-31 23:59:59");
  EXPECT_EQ(show(-28800000.0), "1970-01-01 00:00:00");
  EXPECT_EQ(show(-28799999.5), "1970-01-01 00:00:00");
  // This conversion adds no server offset, so the result is the last second of 1969 in UTC, a
  // Wednesday.
  EXPECT_EQ(CalendarDate::fromUtcMilliseconds(-0.5), (CalendarDate{1969, 12, 31, 23, 59, 59, 3}));
}

// Shorter years are padded with zeros, a minus sign stands before the four digits, and a longer
// year is not cut.
TEST(JapanStandardTimeString, FromDateWritesTheYearInFourDigits) {
  struct Case {
    lang::Int year;
    const char* text;
  };
  const Case cases[] = {{999, "0999-01-02 03:04:05"},
                        {5, "0005-01-02 03:04:05"},
                        {0, "0000-01-02 03:04:05"},
                        {-5, "-0005-01-02 03:04:05"},
                        {12345, "12345-01-02 03:04:05"}};
  for (const Case& c : cases)
    EXPECT_EQ(JapanStandardTimeString::fromDate(CalendarDate{c.year, 1, 2, 3, 4, 5, 0}).value, c.text) << c.year;
}

TEST(JapanStandardTimeString, ParsesServerTexts) {
  struct Case {
    const char* text;
    double ms;
  };
  // February 2021 has 28 days, so day 31 becomes March 3; in the leap year 2020 day 30 becomes
  // March 1. The day is checked against 31, not against the length of its month.
  const Case cases[] = {
      {"1970-01-01 08:00:00", 0},
      {"2021-01-01 05:00:00", 1609448400000.0},
      {"2200-12-31 23:59:59", 7289654399000.0 - 28800000},
      // The lenient day rule the servers rely on: a day past the month's
      // end rolls over into the next month.
      {"2021-02-31 00:00:00", parse("2021-03-03 00:00:00")},
      {"2020-02-30 12:00:00", parse("2020-03-01 12:00:00")},
      {"2021-12-31 00:00:00", parse("2021-12-30 00:00:00") + 86400000},
      {"2021-11-31 00:00:00", parse("2021-12-01 00:00:00")},
      // A piece's value is its leading number; trailing characters are
      // ignored once the length check has passed.
      {"2021-1x-05 00:00:00", parse("2021-01-05 00:00:00")},
      {"2021-+2-05 00:00:00", parse("2021-02-05 00:00:00")},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.text), c.ms) << c.text;
  // The round trip is exact because these instants are whole seconds; the text has no place for a
  // fraction.
  for (double t : {0.0, 1609448400000.0, 951753600000.0, 4102444800000.0})
    EXPECT_EQ(JapanStandardTimeString::toAppTime(AppTime::toJapanStandardTimeString(AppTime::make(t))).ms(), t);
}

// The order of the checks decides which message appears: first the space between date and time,
// then the date separators, year, month and day, then the time. In 0000-00-00 year, month and day
// are all out of range, yet the year is reported. For each piece the length comes before the
// range.
TEST(JapanStandardTimeString, MalformedTextsRaise7100WithTheFirstFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The message ends with the piece as written, so 00 and ab keep their text. The seconds text 0x
  // is refused, although 1x is read as 1 in a month.
  const Case cases[] = {
      {"", "日期和时间以空格分隔，但空格数为0。"},
      {"2021-01-01  05:00:00", "日期和时间以空格分隔，但空格数为2。"},
      {"2021/01/01 05:00:00", "日期以'-'分隔，但'-'的个数为0。"},
      {"2021-01-01-01 05:00:00", "日期以'-'分隔，但'-'的个数为3。"},
      {"21-01-01 05:00:00", "请把公历指定为4位数。21"},
      {"0000-00-00 00:00:00", "请为年份指定一个介于1970和2200之间的值。0000"},
      {"1969-12-31 23:59:59", "请为年份指定一个介于1970和2200之间的值。1969"},
      {"2201-01-01 00:00:00", "请为年份指定一个介于1970和2200之间的值。2201"},
      // Four characters, not four bytes; full-width digits are no digits.
      {"２０２１-01-01 00:00:00", "请为年份指定一个介于1970和2200之间的值。２０２１"},
      {"2021-1-05 00:00:00", "请以两位数指定月份。1"},
      {"2021-13-01 00:00:00", "请为月份指定一个介于01到12之间的值。13"},
      {"2021-00-01 00:00:00", "请为月份指定一个介于01到12之间的值。00"},
      {"2021-ab-01 00:00:00", "请为月份指定一个介于01到12之间的值。ab"},
      {"2021-01-5 00:00:00", "请以两位数指定日期。5"},
      {"2021-01-32 00:00:00", "请为日指定一个介于01到31之间的值。32"},
      {"2021-01-00 00:00:00", "请为日指定一个介于01到31之间的值。00"},
      {"2021-01-01 05:00", "时间以':'分隔，但':'的个数为1。"},
      {"2021-01-01 5:00:00", "请以两位数指定小时。5"},
      {"2021-01-01 24:00:00", "请为小时指定一个介于00到23之间的值。24"},
      {"2021-01-01 05:60:00", "请为分钟指定一个介于00到59之间的值。60"},
      {"2021-01-01 05:00:0x", "请为秒指定一个介于00到59之间的值。0x"},
  };
  // Each case expects code 7100, so callers can tell the faults apart by the message alone.
  for (const auto& c : cases)
    expectClientError([&] { JapanStandardTimeString::toAppTime(JapanStandardTimeString{c.text}); }, 7100, c.message);
}

// The result form hands back the same coded error as a value instead of throwing it.
TEST(JapanStandardTimeString, ResultFormReturnsTheCodedError) {
  const auto ok = JapanStandardTimeString::toAppTimeResult(JapanStandardTimeString{"2021-01-01 05:00:00"});
  ASSERT_TRUE(ok.is<decltype(ok)::Ok>());
  EXPECT_EQ(ok.as<decltype(ok)::Ok>().value.ms(), 1609448400000.0);
  // The empty value gets no special treatment from the parser: it fails at the year like other
  // text, so callers that accept it must test isEmpty first.
  const auto bad = JapanStandardTimeString::toAppTimeResult(JapanStandardTimeString::empty());
  ASSERT_TRUE(bad.is<decltype(bad)::Error>());
  EXPECT_EQ(bad.as<decltype(bad)::Error>().error.code(), 7100);
  EXPECT_EQ(bad.as<decltype(bad)::Error>().error.messageText(), "请为年份指定一个介于1970和2200之间的值。0000");
  // The date is valid here, so this shows that errors from the time part are returned as well.
  const auto badTime = JapanStandardTimeString::toAppTimeResult(JapanStandardTimeString{"2021-01-01 25:00:00"});
  ASSERT_TRUE(badTime.is<decltype(badTime)::Error>());
}

TEST(JapanStandardTimeString, EmptyValue) {
  EXPECT_EQ(JapanStandardTimeString::empty().value, "0000-00-00 00:00:00");
  EXPECT_TRUE(JapanStandardTimeString::isEmpty(JapanStandardTimeString::empty()));
  // The whole text is compared: one trailing space is enough to make the value not empty.
  EXPECT_FALSE(JapanStandardTimeString::isEmpty(JapanStandardTimeString{"0000-00-00 00:00:00 "}));
}

}  // namespace
