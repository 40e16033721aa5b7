#pragma once
// The sprite sheet that holds the frames of an animation layout or a
// texture, derived from that asset's path (the first matching case wins):
//   "character/..."            the last segment becomes "sprite_sheet"
//                              ("special_sprite_sheet" for "special")
//   "ability_node/..."         "ability_node/sprite_sheet"
//   "scene/x/..."              "scene/x/sprite_sheet"
//   "battle/common/layer0..."  "battle/common/layer0" (layer1 likewise)
//   "town/particle/.../b"      ".../sprite_sheet"
//   otherwise a/b/c/d          a/b/c/c (a path without "/" stays itself)
#include <string>
#include <string_view>

namespace vavuzav::asset::path {

struct SpriteSheetPathTools {
  static constexpr std::string_view kTypeName = "vavuzav.asset.path.SpriteSheetPathTools";
  static std::string getSpriteSheetPath(std::string_view path);
};

}  // namespace vavuzav::asset::path
