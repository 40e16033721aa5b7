/*
 * Turns the columns of one battle row into two lists of condition objects at construction, then
 * answers start checks by asking those lists. The constructor keeps its own copy of the row, fills
 * the item counts, builds the item condition from them and then the party conditions from the
 * copy. After that the checks only read: the party and item checks walk the lists, while the
 * required-character question goes back to the id columns of the copied row.
 */
#include "vavuzav/common/data/quest/battle/BattleStartableLogic.hpp"

#include <algorithm>
#include <cstddef>

#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByCharacterTag.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByDenyUnison.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByGender.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByMemberNumber.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByNeedCharacterInAny.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByNeedCharacterInMain.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByRace.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByRarity.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByType.hpp"

namespace vavuzav::common::data::quest::battle {

namespace c = condition;

// The row is copied into shared storage, so the caller's row need not outlive this object. The
// copy has to exist before setupPartyConditions runs, as that method dereferences it without a
// null test.
BattleStartableLogic::BattleStartableLogic(const BattleQuestValues& row)
    : startableValues(std::make_shared<const BattleQuestValues>(row)) {
  const auto& ids = row.battle_startable_use_item_ids;
  const auto& counts = row.battle_startable_use_item_counts;
  // Ids 7, 9, 7 with counts 2, 1 leave 7 -> 0 and 9 -> 1: the third id lies past the counts, and
  // its 0 overwrites the 2.
  for (std::size_t i = 0; i < ids.size(); ++i) usingItems[ids[i]] = i < counts.size() ? counts[i] : 0;
  // Runs after the loop so that the condition is given the finished counts. An entry requiring 0
  // also makes the map non-empty and so still creates the condition.
  if (!usingItems.empty()) itemConditions.push_back(std::make_shared<c::QuestItemStartableConditionImpl>(usingItems));
  setupPartyConditions();
}

// Appends without clearing, so a second call would double the list; the constructor calls it once.
// The order of the blocks is the order in which isPartyStartable asks.
void BattleStartableLogic::setupPartyConditions() {
  const BattleQuestValues& row = *startableValues;
  auto& p = partyConditions;
  if (!row.battle_startable_party_without_unison_character_ids.empty()) {
    p.push_back(std::make_shared<c::QuestPartyStartableConditionByNeedCharacterInMain>(
        row.battle_startable_party_without_unison_character_ids));
  }
  if (!row.battle_startable_party_character_ids.empty()) {
    p.push_back(std::make_shared<c::QuestPartyStartableConditionByNeedCharacterInAny>(
        row.battle_startable_party_character_ids));
  }
  if (!row.battle_startable_party_rarity_ids.empty())
    p.push_back(std::make_shared<c::QuestPartyStartableConditionByRarity>(row.battle_startable_party_rarity_ids));
  // One bound is enough to create the condition; both options are handed over, and one of them may
  // be none.
  if (row.battle_startable_party_limit_member_min.isSome() || row.battle_startable_party_limit_member_max.isSome()) {
    p.push_back(std::make_shared<c::QuestPartyStartableConditionByMemberNumber>(
        row.battle_startable_party_limit_member_min, row.battle_startable_party_limit_member_max));
  }
  if (row.battle_startable_party_unison_deny)
    p.push_back(std::make_shared<c::QuestPartyStartableConditionByDenyUnison>());
  if (!row.battle_startable_party_race_ids.empty())
    p.push_back(std::make_shared<c::QuestPartyStartableConditionByRace>(row.battle_startable_party_race_ids));
  if (!row.battle_startable_party_speciality_ids.empty())
    p.push_back(std::make_shared<c::QuestPartyStartableConditionByType>(row.battle_startable_party_speciality_ids));
  if (row.battle_startable_party_gender.isSome())
    p.push_back(std::make_shared<c::QuestPartyStartableConditionByGender>(row.battle_startable_party_gender.get()));
  if (!row.battle_startable_party_character_tag_ids.empty()) {
    p.push_back(
        std::make_shared<c::QuestPartyStartableConditionByCharacterTag>(row.battle_startable_party_character_tag_ids));
  }
}

bool BattleStartableLogic::isStartable(const player::PlayerPeek& player, const party::PartyPeek& party) const {
  return isPartyStartable(party) && isItemStartable(player);
}

// An empty list passes, so a default-constructed object or a row without party requirements
// accepts any party.
bool BattleStartableLogic::isPartyStartable(const party::PartyPeek& party) const {
  return std::all_of(partyConditions.begin(), partyConditions.end(),
                     [&](const auto& condition) { return condition->satisfied(party); });
}

bool BattleStartableLogic::isItemStartable(const player::PlayerPeek& player) const {
  return std::all_of(itemConditions.begin(), itemConditions.end(),
                     [&](const auto& condition) { return condition->satisfied(player); });
}

bool BattleStartableLogic::isCharacterRequired(lang::Int characterId) const {
  // A default-constructed object holds no row and therefore requires nobody.
  if (!startableValues) return false;
  const auto names = [&](const auto& ids) {
    return std::any_of(ids.begin(), ids.end(), [&](const auto& id) { return id.value == characterId; });
  };
  return names(startableValues->battle_startable_party_character_ids) ||
         names(startableValues->battle_startable_party_without_unison_character_ids);
}

}  // namespace vavuzav::common::data::quest::battle
