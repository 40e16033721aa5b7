#pragma once
// The sound section's stand-in: the frame loop's update, and the volumes
// and sound effects the logic sets and plays, kept; no sound is played
// (no sound device). The sounds of the loaded groups are held for real in
// its sound asset container, which the loading section fills and the root
// logic's resets release (after the logic and the view layer).
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/sound/SoundAssetContainer.hpp"
#include "vavuzav/context/SoundSectionForLoading.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/standin/StandInFaces.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

class ProductionSoundSection final : public StandInSection,
                                     public SoundSectionForLogic,
                                     public face::SoundSectionForView,
                                     public face::SoundSectionForOperationLogic,
                                     public SoundSectionForLoading {
 public:
  explicit ProductionSoundSection(std::shared_ptr<const lang::Clock> clock = nullptr);
  void update() {}
  // The volumes last set, music, effects and voices.
  void changeGlobalVolume(double bgm, double soundEffect, double voice) override {
    volumes = {bgm, soundEffect, voice};
  }
  void playSoundEffect(const std::string& path) override { soundEffects.push_back(path); }
  // The container's reset and reserved reset; the groups kept at the last
  // of each are kept too.
  void resetAssets(const std::vector<asset::AssetGroupKind>& keep) override;
  void reserveResetAssets(const std::vector<asset::AssetGroupKind>& keep) override;
  ProgressPtr changeAssetGroups(const std::vector<asset::AssetGroupKind>& keep,
                                const std::vector<asset::group::AssetGroup>& add) override;
  // Sound effects the container can play and music it holds.
  std::size_t loadedAssets(const std::vector<asset::group::AssetGroup>& groups) const override;

  asset::sound::SoundAssetContainer& container() const noexcept { return *container_; }

  std::vector<asset::AssetGroupKind> keptGroups;
  std::vector<asset::AssetGroupKind> reservedGroups;
  std::array<double, 3> volumes{0, 0, 0};
  std::vector<std::string> soundEffects;

 private:
  std::shared_ptr<asset::sound::SoundAssetContainer> container_;
};

}  // namespace vavuzav::context::standin
