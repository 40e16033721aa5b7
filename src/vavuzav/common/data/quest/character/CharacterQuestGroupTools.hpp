#pragma once
// The default order of character quest groups: a group with an open quest
// before one without, then by ascending character id.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/character/CharacterQuestGroup.hpp"

namespace vavuzav::common::data::quest::character {

struct CharacterQuestGroupTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.character.CharacterQuestGroupTools";

  // -1, 0 or 1; each group's own cache applies.
  static lang::Int compareByDefaultOrder(const player::PlayerPeek& player, time::AppTime time, CharacterQuestGroup& a,
                                         CharacterQuestGroup& b);
  static bool containsSelectableCharacterQuests(const player::PlayerPeek& player, const CharacterQuestGroup& group) {
    return group.containsSelectableCharacterQuests(player);
  }
};

}  // namespace vavuzav::common::data::quest::character
