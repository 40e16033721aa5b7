/*
 * Compares two groups by their open-quest test and falls back to the character id when both
 * answers agree. The groups are not const because that test updates their caches.
 */
#include "vavuzav/common/data/quest/character/CharacterQuestGroupTools.hpp"

namespace vavuzav::common::data::quest::character {

lang::Int CharacterQuestGroupTools::compareByDefaultOrder(const player::PlayerPeek& player, time::AppTime time,
                                                          CharacterQuestGroup& a, CharacterQuestGroup& b) {
  const bool openA = a.containsNotClearedAndSelectableCharacterQuests(player, time);
  const bool openB = b.containsNotClearedAndSelectableCharacterQuests(player, time);
  // Group 9 with an open quest comes before group 2 without one.
  if (openA != openB) return openA ? -1 : 1;
  if (a.characterId < b.characterId) return -1;
  return a.characterId > b.characterId ? 1 : 0;
}

}  // namespace vavuzav::common::data::quest::character
