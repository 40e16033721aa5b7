#pragma once
// What a group's path builder hands to the sound layer: its sound effects
// (voices included) and background music. Taken after the group's
// following after-load handlers have run, so that the sounds its timelines
// name are in.
#include <string>
#include <string_view>
#include <vector>

namespace vavuzav::asset::group {

struct SoundAssetPaths {
  static constexpr std::string_view kTypeName = "vavuzav.asset.group.SoundAssetPaths";
  std::vector<std::string> soundEffect;
  std::vector<std::string> bgm;
};

}  // namespace vavuzav::asset::group
