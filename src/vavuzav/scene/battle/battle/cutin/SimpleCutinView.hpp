/*
 * Offers four compile-time lists of five image paths: an a and a b series, each in a common and a
 * boss-rush version. The versions differ only in the directory, so one index names the same letter
 * image in both.
 */
#pragma once
// The letter images of the zone-objective cut-in, in the order of their
// final digit; the boss-rush lists serve boss-rush battles.
#include <array>
#include <string_view>

namespace vavuzav::scene::battle::battle::cutin {

struct SimpleCutinView {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.cutin.SimpleCutinView";
  using Letters = std::array<std::string_view, 5>;
  // Entry i ends in digit i + 1: index 0 is a1, index 4 is a5.
  static constexpr Letters COMMON_LETTER_IMAGE_A{
      "battle/common/layer1/zone_objective/a1", "battle/common/layer1/zone_objective/a2",
      "battle/common/layer1/zone_objective/a3", "battle/common/layer1/zone_objective/a4",
      "battle/common/layer1/zone_objective/a5"};
  static constexpr Letters COMMON_LETTER_IMAGE_B{
      "battle/common/layer1/zone_objective/b1", "battle/common/layer1/zone_objective/b2",
      "battle/common/layer1/zone_objective/b3", "battle/common/layer1/zone_objective/b4",
      "battle/common/layer1/zone_objective/b5"};
  // Keep this in step with the common list. Letters fixes the size at five, yet a list written
  // with fewer entries would still compile and end in empty paths.
  static constexpr Letters BOSS_RUSH_LETTER_IMAGE_A{
      "battle/common/boss_rush_layer1/zone_objective/a1", "battle/common/boss_rush_layer1/zone_objective/a2",
      "battle/common/boss_rush_layer1/zone_objective/a3", "battle/common/boss_rush_layer1/zone_objective/a4",
      "battle/common/boss_rush_layer1/zone_objective/a5"};
  static constexpr Letters BOSS_RUSH_LETTER_IMAGE_B{
      "battle/common/boss_rush_layer1/zone_objective/b1", "battle/common/boss_rush_layer1/zone_objective/b2",
      "battle/common/boss_rush_layer1/zone_objective/b3", "battle/common/boss_rush_layer1/zone_objective/b4",
      "battle/common/boss_rush_layer1/zone_objective/b5"};
};

}  // namespace vavuzav::scene::battle::battle::cutin
