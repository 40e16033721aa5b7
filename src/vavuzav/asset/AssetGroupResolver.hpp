#pragma once
// Which asset groups stay loaded whatever the scene: the loading screen's
// group and the global group, the latter with the flag of whether the
// tutorial's asset download still lies ahead.
#include <string_view>
#include <vector>

#include "vavuzav/asset/AssetGroupKind.hpp"

namespace vavuzav::asset {

struct AssetGroupResolver {
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetGroupResolver";
  // [Loading, Global(beforeTutorialDownload)].
  static std::vector<AssetGroupKind> getResidentGroups(bool beforeTutorialDownload);
};

}  // namespace vavuzav::asset
