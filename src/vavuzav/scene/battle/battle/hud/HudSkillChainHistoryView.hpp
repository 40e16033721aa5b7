/*
 * Names four icon images as compile-time paths that share one directory and differ only in their
 * last letter.
 */
#pragma once
// Placeholder icons of the skill-chain history, generated from the layout
// "battle/common/layer1/cutin_skill_chain_history_icon".
#include <string_view>

namespace vavuzav::scene::battle::battle::hud {

struct HudSkillChainHistoryView {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.hud.HudSkillChainHistoryView";
  // The numbers follow the letters from c on: DUMMY1 ends in c and DUMMY4 in f, so the number is
  // not the letter's place in the alphabet.
  static constexpr std::string_view DUMMY1 = "battle/common/layer1/.gen/cutin_skill_chain_history_icon/c";
  static constexpr std::string_view DUMMY2 = "battle/common/layer1/.gen/cutin_skill_chain_history_icon/d";
  static constexpr std::string_view DUMMY3 = "battle/common/layer1/.gen/cutin_skill_chain_history_icon/e";
  static constexpr std::string_view DUMMY4 = "battle/common/layer1/.gen/cutin_skill_chain_history_icon/f";
};

}  // namespace vavuzav::scene::battle::battle::hud
