/*
 * Holds the daily reset span, 5 * 3600000 ms, which initStatic must set before RESET_TIME is read.
 */
#include "vavuzav/common/time/TimeConstants.hpp"

namespace vavuzav::common::time {

TimeSpan TimeConstants::resetTime_;
const TimeSpan& TimeConstants::RESET_TIME = TimeConstants::resetTime_;

void TimeConstants::initStatic() noexcept { resetTime_ = TimeSpan::make(18000000); }

}  // namespace vavuzav::common::time
