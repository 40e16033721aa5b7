#pragma once
// The sound section's stand-in: the frame loop's update, and the volumes
// the logic sets, kept.
#include <array>

#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/standin/StandInFaces.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

class ProductionSoundSection final : public StandInSection,
                                     public SoundSectionForLogic,
                                     public face::SoundSectionForView,
                                     public face::SoundSectionForLoading {
 public:
  ProductionSoundSection() : StandInSection("ProductionSoundSection") {}
  void update() {}
  // The volumes last set, music, effects and voices.
  void changeGlobalVolume(double bgm, double soundEffect, double voice) override {
    volumes = {bgm, soundEffect, voice};
  }
  std::array<double, 3> volumes{0, 0, 0};
};

}  // namespace vavuzav::context::standin
