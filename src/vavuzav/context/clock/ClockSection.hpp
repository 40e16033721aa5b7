#pragma once
// The server clock as a section of the component tree: the top object
// books it, hands it out under the clock's four interfaces and calls
// adjustTime once per active frame. When it is prepared it makes the clock
// over what it was handed: the gateway's root entrance (wrapped in the
// constructor Clock), the root logic's availability of a date change, the
// facade's elapsed time and the runtime's timer. It has no work of its own
// otherwise and is disposed with the top object.
//
// Called before it is prepared (nothing does so in the top object's
// order), every operation does nothing.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Clock.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/clock/Clock.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"

namespace vavuzav::context::clock {

class ClockSection final : public jp::tenu::kabo::core::GearHolderImpl,
                           public ClockForRemote,
                           public ClockForLogic,
                           public ClockForActivity,
                           public ClockForOperationLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.clock.ClockSection";

  explicit ClockSection(std::shared_ptr<const lang::Clock> platformClock);

  void applyServerTime(double seconds) override;
  void update(ComplexTime& time) override;
  void skipChangingDateNext() override;
  void reset() override;
  void verifyTime() override;
  void setStatusServerTimeVerifying() override;
  void adjustTime() override;
  void forceChangeDate() override;

  // Null before the section is prepared.
  const Clock* clock() const noexcept { return clock_.get(); }
  std::string toString() const override { return "[Clock]"; }

 private:
  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  jp::tenu::kabo::core::Absorb<LogicForClock> logic{gear};
  jp::tenu::kabo::core::Absorb<global::GlobalLogicForSection> globalLogic{gear};
  std::shared_ptr<const lang::Clock> platformClock_;
  std::shared_ptr<input::HookEntrance<ClockInput>> entrance_;
  std::unique_ptr<Clock> clock_;
};

}  // namespace vavuzav::context::clock
