/*
 * Parses a time of day such as "05:00:00" into hours, minutes and seconds, throwing ClientError
 * 7100 on the first fault. The text is split at the colons, and readField checks each piece
 * against the limits and messages of its Field.
 */
#include "vavuzav/common/time/TimeOfDayReader.hpp"

#include <string>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::time {

namespace {

[[noreturn]] void failTimeOfDay(std::string message) { throw error::ClientError(7100, std::move(message)); }

// The limits of one piece: lengthMessage is for a piece that is not two bytes long, rangeMessage
// for non-digits or a value above max.
struct Field {
  const char* lengthMessage;
  const char* rangeMessage;
  lang::Int max;
};

lang::Int readField(std::string_view piece, const Field& f) {
  if (piece.size() != 2) failTimeOfDay(f.lengthMessage + std::string(piece));
  const bool digits = piece[0] >= '0' && piece[0] <= '9' && piece[1] >= '0' && piece[1] <= '9';
  // Non-digits become -1, so "1a" fails the range check below, while "05" gives 5.
  const lang::Int v = digits ? (piece[0] - '0') * 10 + (piece[1] - '0') : -1;
  if (v < 0 || v > f.max) failTimeOfDay(f.rangeMessage + std::string(piece));
  return v;
}

}  // namespace

TimeOfDay TimeOfDayReader::read(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(':', from);
    pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  if (pieces.size() != 3)
    failTimeOfDay("时间以':'分隔，但':'的个数为" + lang::intToText(static_cast<long long>(pieces.size()) - 1) + "。");
  static constexpr Field kHours{"请以两位数指定小时。", "请为小时指定一个介于00到23之间的值。", 23};
  static constexpr Field kMinutes{"请以两位数指定分钟。", "请为分钟指定一个介于00到59之间的值。", 59};
  static constexpr Field kSeconds{"请以两位数指定秒。", "请为秒指定一个介于00到59之间的值。", 59};
  // Braced initialisers are evaluated left to right, so a bad hour is reported before a bad minute
  // or second.
  return TimeOfDay{readField(pieces[0], kHours), readField(pieces[1], kMinutes), readField(pieces[2], kSeconds)};
}

}  // namespace vavuzav::common::time
