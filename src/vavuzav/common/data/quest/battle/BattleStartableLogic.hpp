#pragma once
// What a battle demands before it starts, from the startable columns of
// its row: the items the player must hold (one condition, only when the
// row names items) and the party conditions, each only when its column
// sets a requirement, in the order need character in main, in any,
// rarity, member number, deny unison, race, type, gender, character tag.
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/quest/battle/BattleQuestValuesFwd.hpp"
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/condition/QuestItemStartableCondition.hpp"
#include "vavuzav/common/data/quest/condition/QuestItemStartableConditionImpl.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"

namespace vavuzav::common::data::quest::battle {

class BattleStartableLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleStartableLogic";

  using ItemConditions = std::vector<std::shared_ptr<const condition::QuestItemStartableCondition>>;
  using PartyConditions = std::vector<std::shared_ptr<const condition::QuestPartyStartableCondition>>;

  // Without a row: no condition (a battle whose row has no startable
  // columns).
  BattleStartableLogic() = default;
  // The item ids pair with the counts by position: a later position of
  // the same id replaces the earlier count, and an id past the end of the
  // counts requires 0 (so it is never lacking). A count without an id is
  // left out.
  explicit BattleStartableLogic(const BattleQuestValues& row);

  const ItemConditions& getItemStartableConditions() const { return itemConditions; }
  const PartyConditions& getPartyStartableConditions() const { return partyConditions; }
  // Party first: when the party fails, the items are not asked.
  bool isStartable(const player::PlayerPeek& player, const party::PartyPeek& party) const;
  // Each in list order, stopping at the first that fails.
  bool isPartyStartable(const party::PartyPeek& party) const;
  bool isItemStartable(const player::PlayerPeek& player) const;
  // Whether a need-character column names this very id (no identity
  // character is looked up).
  bool isCharacterRequired(lang::Int characterId) const;

  std::shared_ptr<const BattleQuestValues> startableValues;
  condition::QuestItemStartableConditionImpl::Counts usingItems;
  ItemConditions itemConditions;
  PartyConditions partyConditions;

 private:
  void setupPartyConditions();
};

}  // namespace vavuzav::common::data::quest::battle
