/*
 * Turns server times and logic steps into clock inputs, while a small state carries a day change
 * from its detection to its report. applyServerTime compares the new server day with the last one,
 * update advances the running time and lets checkState act on the state, and adjustTime corrects
 * drift without touching the state.
 */
#include "vavuzav/context/clock/Clock.hpp"

#include <cmath>

#include "vavuzav/common/tools/DateUtil.hpp"
#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::context::clock {

using common::time::AppTime;
using common::tools::DateUtil;

// The timer is floored as baseClientTime was, so the result is whole milliseconds: 1500.9 over a
// base of 1000 gives 500.
double ClockTime::getClockTime(const lang::Clock& timer) const { return std::floor(timer.sinceStartMs()) - baseClientTime; }

// Both ends belong to the band: at clock time 10000, 9500 and 10100 pass and 9499 lags. A NaN
// fails both comparisons and so counts as no lag.
bool ClockTime::hasLag(double elapsedTime, const lang::Clock& timer) const {
  const double clockTime = getClockTime(timer);
  return elapsedTime < clockTime - 500 || elapsedTime > clockTime + 100;
}

Clock::Clock(input::HookEntrance<ClockInput>& entrance, LogicForClock& logic, common::time::AppTimeProvider& globalLogic,
             const lang::Clock& platformClock)
    : entrance_(&entrance), logic_(&logic), globalLogic_(&globalLogic), platformClock_(&platformClock) {}

void Clock::send(ClockInput input) { entrance_->instant(std::move(input), lang::SourcePos::here()); }

void Clock::applyServerTime(double seconds) {
  if (!config::core::DevConfig::applyServerTime) return;
  // A NaN fails here (ClientError 2026), before anything changes.
  const ClockTime next{AppTime::make(seconds * 1000), std::floor(platformClock_->sinceStartMs())};
  ClockState nextState = ClockState::None{};
  // The first time after construction or reset has no earlier day to compare with, so it reports
  // no change.
  if (time_) {
    if (state_.is<ClockState::ChangeDate>()) {
      nextState = state_;  // a pending change keeps its first pair
    } else if (!DateUtil::isSameDay(time_->lastServerTime, next.lastServerTime)) {
      nextState = ClockState::ChangeDate{time_->lastServerTime, next.lastServerTime};
    }
  }
  time_ = next;
  send(ClockInput::Initialize{next.lastServerTime, next.getClockTime(*platformClock_)});
  // Unless a change is pending or found, this ends NeedVerifyTime and VerifyingTime as well.
  state_ = nextState;
}

void Clock::update(ComplexTime& time) {
  const AppTime before = time.getAppTime();
  time.update();
  // Only None may move on, so a day crossing never replaces a pending change or repeats a running
  // verification.
  if (state_.is<ClockState::None>() && !DateUtil::isSameDay(before, time.getAppTime())) {
    state_ = ClockState::NeedVerifyTime{};
  }
  checkState();
}

void Clock::checkState() {
  const lang::Int availability = logic_->getChangingDateAvailability();
  if (availability == LogicForClock::kNotNow) return;
  if (state_.is<ClockState::NeedVerifyTime>()) {
    verifyTime();
  } else if (const auto* change = state_.getIf<ClockState::ChangeDate>()) {
    const auto pair = *change;
    const bool skipped = skipsChangingDateNext_;
    // Used up only when a change is actually handled; while the logic answers kNotNow, both the
    // flag and the change wait.
    skipsChangingDateNext_ = false;
    if (!skipped) {
      if (availability == LogicForClock::kStoreForScene) {
        send(ClockInput::RequireChangeDate{pair.before, pair.after});
      } else {
        send(ClockInput::ChangeDate{pair.before, pair.after});
      }
    }
    state_ = ClockState::None{};
  }
}

void Clock::adjustTime() {
  if (!time_) return;
  const double elapsed = globalLogic_->getElapsedTime();
  if (std::isnan(elapsed)) {
    send(ClockInput::Initialize{time_->lastServerTime, time_->getClockTime(*platformClock_)});
  } else if (time_->hasLag(elapsed, *platformClock_)) {
    send(ClockInput::UpdateTime{time_->getClockTime(*platformClock_)});
  }
}

void Clock::verifyTime() {
  // Moving to VerifyingTime here would lose the pending pair.
  if (state_.is<ClockState::ChangeDate>()) return;
  send(ClockInput::VerifyTime{});
  state_ = ClockState::VerifyingTime{};
}

void Clock::setStatusServerTimeVerifying() { send(ClockInput::SetStatusServerTimeVerifying{}); }

void Clock::skipChangingDateNext() { skipsChangingDateNext_ = true; }

void Clock::reset() {
  time_.reset();
  state_ = ClockState::None{};
}

void Clock::forceChangeDate() {
  const AppTime now = AppTime::now(*platformClock_);
  state_ = ClockState::ChangeDate{now, now};
}

}  // namespace vavuzav::context::clock
