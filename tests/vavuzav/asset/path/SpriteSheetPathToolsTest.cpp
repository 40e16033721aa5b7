/*
 * Pins the mapping from an image's path to the path of its sprite sheet, with sample paths for
 * each branch. Certain leading folders have their own rule; otherwise the last segment is replaced
 * by the name of its parent, so "a/b/c/d" gives "a/b/c/c".
 */
#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"

#include <gtest/gtest.h>

namespace {

using vavuzav::asset::path::SpriteSheetPathTools;

// Names are matched whole: "special" has its own sheet but "specials" does not, and "character_x"
// falls to the general rule. The up_skill_gauge path also takes that rule and comes out unchanged,
// because its last segment already equals its parent.
TEST(SpriteSheetPathTools, EachCaseOfTheRule) {
  struct Case {
    const char* path;
    const char* sheet;
  } cases[] = {
      {"character/merchant/pixelart/pixelart", "character/merchant/pixelart/sprite_sheet"},
      {"character/light/pixelart/special", "character/light/pixelart/special_sprite_sheet"},
      {"character/light/pixelart/specials", "character/light/pixelart/sprite_sheet"},
      {"ability_node/fire/3", "ability_node/sprite_sheet"},
      {"scene/home/animation/door", "scene/home/sprite_sheet"},
      {"scene/home", "scene/home/sprite_sheet"},
      {"battle/common/layer0", "battle/common/layer0"},
      {"battle/common/layer0/hit", "battle/common/layer0"},
      {"battle/common/layer1", "battle/common/layer1"},
      {"battle/common/layer1/cutin_action_skill_me_single", "battle/common/layer1"},
      {"town/particle/a/b", "town/particle/a/sprite_sheet"},
      {"a/b/c/d", "a/b/c/c"},
      {"battle/effect/hit/up_skill_gauge/up_skill_gauge/up_skill_gauge",
       "battle/effect/hit/up_skill_gauge/up_skill_gauge/up_skill_gauge"},
      {"character_x/a/b", "character_x/a/a"},
      {"a/b", "a/a"},
      // Left open by the rule: a path without "/" stays itself.
      {"single", "single"},
  };
  for (const Case& c : cases) EXPECT_EQ(SpriteSheetPathTools::getSpriteSheetPath(c.path), c.sheet) << c.path;
}

}  // namespace
