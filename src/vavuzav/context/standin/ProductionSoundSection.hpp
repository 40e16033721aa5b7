#pragma once
// The sound section's stand-in: the frame loop's update, and the volumes
// and sound effects the logic sets and plays, kept.
#include <array>
#include <string>
#include <vector>

#include "vavuzav/asset/AssetGroupKind.hpp"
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
  void playSoundEffect(const std::string& path) override { soundEffects.push_back(path); }
  // Plays nothing, so it releases nothing: it keeps what it was told, the
  // groups kept at the last reset and those set aside for the next one.
  void resetAssets(const std::vector<asset::AssetGroupKind>& keep) override { keptGroups = keep; }
  void reserveResetAssets(const std::vector<asset::AssetGroupKind>& keep) override { reservedGroups = keep; }
  std::vector<asset::AssetGroupKind> keptGroups;
  std::vector<asset::AssetGroupKind> reservedGroups;
  std::array<double, 3> volumes{0, 0, 0};
  std::vector<std::string> soundEffects;
};

}  // namespace vavuzav::context::standin
