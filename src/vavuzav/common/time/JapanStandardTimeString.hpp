#pragma once
// An instant written as a server-zone date and time, "2021-01-01 05:00:00",
// as the server puts it into its records. "0000-00-00 00:00:00" stands for
// no time at all. Making one from a text checks nothing; reading it back
// into an AppTime checks strictly (ClientError 7100).
#include <string>
#include <string_view>

#include "vavuzav/common/ds/Result.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/CalendarDate.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::time {

struct JapanStandardTimeString {
  static constexpr std::string_view kTypeName = "vavuzav.common.time.JapanStandardTimeString";
  static constexpr std::string_view kEmpty = "0000-00-00 00:00:00";

  std::string value;
  bool operator==(const JapanStandardTimeString&) const = default;
  // The text form: the text as it stands.
  std::string toString() const { return value; }

  // The date's own fields in the layout "%Y-%m-%d %H:%M:%S", the year
  // padded to four digits.
  static JapanStandardTimeString fromDate(const CalendarDate& date);
  static JapanStandardTimeString empty() { return JapanStandardTimeString{std::string(kEmpty)}; }
  static bool isEmpty(const JapanStandardTimeString& s) noexcept { return s.value == kEmpty; }
  // Raises ClientError 7100 on the first fault. The empty value fails too
  // (its year 0000 is out of range): test isEmpty first. A day beyond the
  // month's length rolls over, as the servers rely on: 2021-02-31 is read as
  // 3 March 2021.
  static AppTime toAppTime(const JapanStandardTimeString& s);
  // The same parse, its coded error returned instead of raised.
  static ds::Result<AppTime, ::vavuzav::error::ClientError> toAppTimeResult(const JapanStandardTimeString& s);
};

}  // namespace vavuzav::common::time
