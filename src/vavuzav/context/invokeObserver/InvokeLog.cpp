/*
 * Compares two invocations by arguments and arrival time.
 */
#include "vavuzav/context/invokeObserver/InvokeLog.hpp"

namespace vavuzav::context::invokeObserver {

bool InvokeLog::isDuplicated(const lang::Option<InvokeLog>& last, const InvokeLog& next) {
  if (last.isNone()) return false;
  const auto& previous = last.get();
  // The limit is inclusive: 1000 ms apart still repeats, 1001 does not.
  return previous.arg0 == next.arg0 && previous.arg1 == next.arg1 &&
         next.miliseconds - previous.miliseconds <= kRepetitionMs;
}

}  // namespace vavuzav::context::invokeObserver
