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
#include "vavuzav/common/data/quest/condition/QuestItemStartableCondition.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"

namespace vavuzav::common::data::quest::battle {

class BattleStartableLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleStartableLogic";

  // Without a row: no condition (a battle whose row has no startable
  // columns).
  BattleStartableLogic() = default;
  // The item ids pair with the counts by position; an id without a count
  // is left out, as is a count without an id.
  explicit BattleStartableLogic(const BattleQuestValues& row);

  std::vector<std::shared_ptr<const condition::QuestItemStartableCondition>> getItemStartableConditions() const;
  const std::vector<std::shared_ptr<const condition::QuestPartyStartableCondition>>& getPartyStartableConditions()
      const {
    return partyConditions;
  }
  bool isStartable(const player::PlayerPeek& player, const party::PartyPeek& party) const;

  std::shared_ptr<const condition::QuestItemStartableCondition> itemCondition;
  std::vector<std::shared_ptr<const condition::QuestPartyStartableCondition>> partyConditions;
};

}  // namespace vavuzav::common::data::quest::battle
