#pragma once
// How the fake server hands rewards to its player: a quest reward by its
// kind (stones and mana free or paid as asked, an equipment once whatever
// its number, an element reward as the item its map gives for the reward's
// quest element), the score, rare and additional rewards of drop keys
// (always free), a general reward n times over, and a box capsule's reward
// by the kind its box reward row gives.
#include <functional>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardKey.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardKey.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardKey.hpp"
#include "vavuzav/common/data/reward/GeneralRewardKind.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::context::remote::dummy {

class DummyPlayerLogic;

class DummyRewards {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.dummy.DummyRewards";

  // `addCharacter`: the fake server's, which knows a lost character's entry
  // count and bond tokens.
  DummyRewards(DummyPlayerLogic& player, std::function<void(lang::Int)> addCharacter,
               const master::runtime::ILogicAssetContainer& logicAssets);

  void addReward(const common::data::quest::reward::QuestRewardLogic& reward, bool free);
  void addCommonScoreRewards(const std::vector<common::data::quest::reward::ScoreRewardKey>& keys, lang::Int element);
  void addRareScoreRewards(const std::vector<common::data::quest::reward::RareScoreRewardKey>& keys, lang::Int element);
  void addAdditionalRewards(const std::vector<common::data::quest::reward::AdditionalRewardKey>& keys,
                            lang::Int element);
  // A title changes nothing.
  void addGeneralReward(const common::data::reward::GeneralRewardKind& kind, lang::Int n);
  // The reward of `times` capsules of the composite id: its row's kind, its
  // number per capsule times over (10000 for an id out of range, 8601 for a
  // reward without a row).
  void addBoxGachaReward(lang::Int rewardCompositeId, lang::Int times);

 private:
  DummyPlayerLogic* player_;
  std::function<void(lang::Int)> addCharacter_;
  const master::runtime::ILogicAssetContainer* logicAssets_;
};

}  // namespace vavuzav::context::remote::dummy
