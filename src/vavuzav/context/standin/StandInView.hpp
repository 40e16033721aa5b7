#pragma once
// The view's stand-in (ProductionView or EmptyView by the configuration):
// the calls of the frame loop, counted, and no drawing.
#include <string>

#include "lang/Int.hpp"
#include <array>

#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/clock/ClockForLogic.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

class StandInView final : public StandInSection {
 public:
  using StandInSection::StandInSection;
  void earlyUpdate() { ++earlyUpdates_; }
  void debugDraw(lang::Int) {}
  void draw(lang::Int) { ++draws_; }
  lang::Int earlyUpdates() const noexcept { return earlyUpdates_; }
  lang::Int draws() const noexcept { return draws_; }

 private:
  lang::Int earlyUpdates_ = 0;
  lang::Int draws_ = 0;
};

// The sound section's stand-in: the frame loop's update.
class ProductionSoundSection final : public StandInSection, public SoundSectionForLogic {
 public:
  ProductionSoundSection() : StandInSection("ProductionSoundSection") {}
  void update() {}
  // The volumes last set, music, effects and voices.
  void changeGlobalVolume(double bgm, double soundEffect, double voice) override { volumes = {bgm, soundEffect, voice}; }
  std::array<double, 3> volumes{0, 0, 0};
};

// The server clock's stand-in: the frame loop's time adjustment, and the
// logic's running time advanced one step per logic step (the day is not
// watched).
class Clock final : public StandInSection, public clock::ClockForLogic {
 public:
  Clock() : StandInSection("Clock") {}
  void adjustTime() {}
  void update(clock::ComplexTime& time) override { time.update(); }
  void skipChangingDateNext() override {}
  void reset() override {}
};

}  // namespace vavuzav::context::standin
