#pragma once
// The sound section as the root logic sees it.
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/asset/AssetGroupKindFwd.hpp"

namespace vavuzav::context {

class SoundSectionForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.SoundSectionForLogic";
  virtual ~SoundSectionForLogic() = default;
  // The stored options' volumes, each 0 to 1.
  virtual void changeGlobalVolume(double bgm, double soundEffect, double voice) = 0;
  // Plays the sound effect of an asset path once.
  virtual void playSoundEffect(const std::string& path) = 0;
  // The sounds of the groups not among `keep` are released now, or at the
  // next resetAssets.
  virtual void resetAssets(const std::vector<asset::AssetGroupKind>& keep) = 0;
  virtual void reserveResetAssets(const std::vector<asset::AssetGroupKind>& keep) = 0;
};

}  // namespace vavuzav::context
