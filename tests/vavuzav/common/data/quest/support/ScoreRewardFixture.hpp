#pragma once
// Score reward tables (with the reward tables of RewardFixture: element
// map 7 gives item 700 + element; clear reward 10 is Item(501, 3)):
//   score group 1: 1 Common 10 Item(7, 1); 2 Common 30 Item(7, 5);
//     3 Common 20 Stone(100); 4 Common 20 Stone(50); 5 Rare group 100 at
//     0.1; 6 Rare group 101 at 0.5; 7 Rare group 102 at 0.5
//   score group 2: 1 Common 5 Element(7, 1); 2 Rare group 103 at 0.5
//   score group 3: 1 Common 1 Item(9, 1); 2 Rare group 100 at 0.3
//   rare 100: 1 Item(7, 1) 0.5; 2 Equipment(60, 1) 0.2, rare effect
//   rare 101: 1 Character(42) 0.1; 2 Element(7, 1) 0.3
//   rare 102: 1 Mana(10) 0.2; 2 Mana(20) 0.6; 3 PooledExp(5) 0.6
//   rare 103: 1 Item(703, 1) 0.5
//   additional 400: 1 weight 5 Mana(1)
//   additional 500: 1 weight 5 Item(7, 1); 2 weight 9 Stone(10)
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardRepository.hpp"

namespace vztest {

void putScoreRewardTables(AbilityAssets& assets);

vavuzav::common::data::quest::reward::AdditionalRewardKey additionalKey(int group, int index);

// Names the keys it is given, whatever it is asked; keeps what it was asked.
class ListedAdditionalRewards final : public vavuzav::common::data::quest::reward::AdditionalRewardRepository {
 public:
  std::vector<vavuzav::common::data::quest::reward::AdditionalRewardKey> getAdditionalRewardKeyByParam(
      const vavuzav::common::data::quest::id::QuestIdGroupKind& quest, lang::Int enemyLevel,
      const vavuzav::common::time::AppTime& time) const override {
    askedQuest = quest;
    askedLevel = enemyLevel;
    askedTime = time;
    return keys;
  }

  std::vector<vavuzav::common::data::quest::reward::AdditionalRewardKey> keys;
  mutable vavuzav::common::data::quest::id::QuestIdGroupKind askedQuest;
  mutable lang::Int askedLevel = -1;
  mutable vavuzav::common::time::AppTime askedTime;
};

}  // namespace vztest
