#include "vavuzav/common/data/quest/battle/BattleStartableLogic.hpp"

#include <algorithm>
#include <cstddef>

#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/common/data/quest/condition/QuestItemStartableConditionImpl.hpp"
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

BattleStartableLogic::BattleStartableLogic(const BattleQuestValues& row) {
  c::QuestItemStartableConditionImpl::Counts items;
  const std::size_t pairs =
      std::min(row.battle_startable_use_item_ids.size(), row.battle_startable_use_item_counts.size());
  for (std::size_t i = 0; i < pairs; ++i)
    items[row.battle_startable_use_item_ids[i]] = row.battle_startable_use_item_counts[i];
  if (!items.empty()) itemCondition = std::make_shared<c::QuestItemStartableConditionImpl>(std::move(items));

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

std::vector<std::shared_ptr<const c::QuestItemStartableCondition>> BattleStartableLogic::getItemStartableConditions()
    const {
  if (!itemCondition) return {};
  return {itemCondition};
}

bool BattleStartableLogic::isStartable(const player::PlayerPeek& player, const party::PartyPeek& party) const {
  for (const auto& condition : partyConditions)
    if (!condition->satisfied(party)) return false;
  return !itemCondition || itemCondition->satisfied(player);
}

}  // namespace vavuzav::common::data::quest::battle
