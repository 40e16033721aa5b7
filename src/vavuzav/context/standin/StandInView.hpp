#pragma once
// The view's stand-in (ProductionView or EmptyView by the configuration):
// the calls of the frame loop, counted, and no drawing.
#include <string>

#include "lang/Int.hpp"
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
class ProductionSoundSection final : public StandInSection {
 public:
  ProductionSoundSection() : StandInSection("ProductionSoundSection") {}
  void update() {}
};

// The server clock's stand-in: the frame loop's time adjustment.
class Clock final : public StandInSection {
 public:
  Clock() : StandInSection("Clock") {}
  void adjustTime() {}
};

}  // namespace vavuzav::context::standin
