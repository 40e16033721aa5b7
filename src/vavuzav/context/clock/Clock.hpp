#pragma once
// The server clock: ties the logic's "now" to the game server. It keeps the
// latest server time with the moment it arrived, pulls the logic's running
// time back to real elapsed time when it drifts out of the band from 500 ms
// behind to 100 ms ahead, and notices game-day changes (a day starts at
// 05:00 server-zone time), so that the logic re-checks the time with the
// server and closes the day with the date-changed dialog.
//
// Apart from advancing the running time once per logic step, it never
// writes the logic's state: everything else reaches the logic as a clock
// input through the entrance, so a recorded run replays the same times.
//
// Wiring (by the shell): the entrance (the hook's root entrance wrapped in
// the constructor Clock:
// RootEntranceChild<SectionCommand_::Clock>::create(hook->dispatcher())), the root logic's availability of a
// date change, the facade's elapsed time (AppTimeProvider), the platform
// clock (millisecond timer since start, device time), and the program-wide
// switch DevConfig::applyServerTime.
#include <optional>

#include "lang/Clock.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/context/clock/ClockInput.hpp"
#include "vavuzav/context/clock/ClockForActivity.hpp"
#include "vavuzav/context/clock/ClockForLogic.hpp"
#include "vavuzav/context/clock/ClockForOperationLogic.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/clock/ClockState.hpp"
#include "vavuzav/context/clock/LogicForClock.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::context::clock {

// One server time as it arrived.
struct ClockTime {
  common::time::AppTime lastServerTime;
  // The millisecond timer since start (whole milliseconds) on arrival.
  double baseClientTime = 0;

  double getClockTime(const lang::Clock& timer) const;
  // Outside the band [clock time - 500, clock time + 100].
  bool hasLag(double elapsedTime, const lang::Clock& timer) const;
};

class Clock final : public ClockForRemote,
                    public ClockForLogic,
                    public ClockForActivity,
                    public ClockForOperationLogic {
 public:
  Clock(input::HookEntrance<ClockInput>& entrance, LogicForClock& logic, common::time::AppTimeProvider& globalLogic,
        const lang::Clock& platformClock);

  void applyServerTime(double seconds) override;
  void update(ComplexTime& time) override;
  void skipChangingDateNext() override;
  void reset() override;
  void verifyTime() override;
  void setStatusServerTimeVerifying() override;
  void adjustTime() override;
  void forceChangeDate() override;

  const ClockState& state() const noexcept { return state_; }
  const std::optional<ClockTime>& time() const noexcept { return time_; }
  bool skipsChangingDateNext() const noexcept { return skipsChangingDateNext_; }

 private:
  void checkState();
  void send(ClockInput input);

  input::HookEntrance<ClockInput>* entrance_;
  LogicForClock* logic_;
  common::time::AppTimeProvider* globalLogic_;
  const lang::Clock* platformClock_;
  std::optional<ClockTime> time_;
  ClockState state_ = ClockState::None{};
  bool skipsChangingDateNext_ = false;
};

}  // namespace vavuzav::context::clock
