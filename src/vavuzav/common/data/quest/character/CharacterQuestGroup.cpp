/*
 * Answers questions about one character's quests by scanning the list in its order, partly through
 * QuestFilterFunctions and partly by asking the quest itself. Only the open-quest test at the end
 * writes state, a single remembered answer, which is why it alone is not const.
 */
#include "vavuzav/common/data/quest/character/CharacterQuestGroup.hpp"

#include <algorithm>
#include <cmath>

#include "vavuzav/common/data/quest/common/QuestFilterFunctions.hpp"

namespace vavuzav::common::data::quest::character {

using common::QuestFilterFunctions;

// Completion of a group means that its quests are all cleared. The quest's own isCompleted, which
// can ask for more, plays no part.
bool CharacterQuestGroup::isCompleted(const player::PlayerPeek& player) const {
  return std::all_of(quests.begin(), quests.end(),
                     [&](const Quest& q) { return QuestFilterFunctions::isCleared(player, *q); });
}

std::vector<CharacterQuestGroup::Quest> CharacterQuestGroup::getClearedQuests(const player::PlayerPeek& player) const {
  std::vector<Quest> out;
  for (const auto& q : quests)
    if (QuestFilterFunctions::isCleared(player, *q)) out.push_back(q);
  return out;
}

std::vector<CharacterQuestGroup::Quest> CharacterQuestGroup::getViewableQuests(const player::PlayerPeek& player,
                                                                               time::AppTime time) const {
  std::vector<Quest> out;
  for (const auto& q : quests)
    if (q->isViewable(player, time)) out.push_back(q);
  return out;
}

lang::Int CharacterQuestGroup::countSelectableQuests(const player::PlayerPeek& player, time::AppTime time) const {
  return static_cast<lang::Int>(std::count_if(quests.begin(), quests.end(), [&](const Quest& q) {
    return QuestFilterFunctions::isViewableAndSelectable(player, time, *q);
  }));
}

bool CharacterQuestGroup::containsViewableCharacterQuests(const player::PlayerPeek& player, time::AppTime time) const {
  return std::any_of(quests.begin(), quests.end(), [&](const Quest& q) { return q->isViewable(player, time); });
}

bool CharacterQuestGroup::containsSelectableCharacterQuests(const player::PlayerPeek& player) const {
  return std::any_of(quests.begin(), quests.end(), [&](const Quest& q) { return q->isSelectable(player); });
}

bool CharacterQuestGroup::containsNotClearedAndSelectableCharacterQuests(const player::PlayerPeek& player,
                                                                         time::AppTime time) {
  // The player is not part of the key: after a quest is cleared, the same time still gives the
  // earlier answer. The times are compared in milliseconds, so asking 1 ms later misses and scans
  // again. A remembered false is a hit like a remembered true.
  if (const auto* cached = cachedContainsNotClearedAndSelectableCharacterQuests.getIf();
      cached != nullptr && std::abs(cached->time.ms() - time.ms()) < EPSILON) {
    return cached->result;
  }
  const bool result = std::any_of(quests.begin(), quests.end(), [&](const Quest& q) {
    return QuestFilterFunctions::isViewableAndSelectableAndNotCleared(player, time, *q);
  });
  // There is room for one answer only, so callers that alternate between two times cause a scan on
  // each call.
  cachedContainsNotClearedAndSelectableCharacterQuests = lang::Some(Cached{result, time});
  return result;
}

}  // namespace vavuzav::common::data::quest::character
