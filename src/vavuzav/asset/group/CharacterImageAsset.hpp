#pragma once
// A character image a group's view loads: the image path, the factor at
// which the image is used and the texture smoothing mode's name. Its key in
// the group's list is the scale label ("100" for 1, "060" for 0.6), "/" and
// the path.
#include <string>
#include <string_view>

namespace vavuzav::asset::group {

struct CharacterImageAsset {
  static constexpr std::string_view kTypeName = "vavuzav.asset.group.CharacterImageAsset";
  std::string name;
  double scale = 1;
  std::string smoothing;
  bool operator==(const CharacterImageAsset&) const = default;
};

}  // namespace vavuzav::asset::group
