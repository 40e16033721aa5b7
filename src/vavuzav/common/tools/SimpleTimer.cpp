#include "vavuzav/common/tools/SimpleTimer.hpp"

namespace vavuzav::common::tools {

void SimpleTimer::delay(std::function<bool()> f, time::AppTime now, double milliseconds) {
  executeAt_ = lang::Option<time::AppTime>::some(time::AppTime::make(now.ms() + milliseconds));
  func_ = std::move(f);
}

void SimpleTimer::update(time::AppTime now) {
  if (executeAt_.isNone() || now < executeAt_.get()) return;
  // The call may set a new delay; only a done call clears what is pending
  // at its end, so keep the time it was made for.
  const time::AppTime due = executeAt_.get();
  if (func_() && executeAt_.isSome() && executeAt_.get() == due) executeAt_ = lang::None;
}

}  // namespace vavuzav::common::tools
