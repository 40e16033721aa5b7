#pragma once
// One received invocation: its first argument (the link), its second (none
// when it came alone) and the device's wall-clock time of arrival in
// milliseconds since the Unix epoch.
#include <optional>
#include <string>
#include <string_view>

#include "lang/Option.hpp"

namespace vavuzav::context::invokeObserver {

struct InvokeLog {
  static constexpr std::string_view kTypeName = "vavuzav.context.invokeObserver.InvokeLog";
  // A repetition arrives at most this long after the invocation before it.
  static constexpr double kRepetitionMs = 1000;

  std::string arg0;
  std::optional<std::string> arg1;
  double miliseconds = 0;

  // Equal arguments (two absent seconds are equal) within kRepetitionMs of
  // `last`; the difference is not made absolute, so a wall clock set back
  // makes a repetition too.
  static bool isDuplicated(const lang::Option<InvokeLog>& last, const InvokeLog& next);
};

}  // namespace vavuzav::context::invokeObserver
