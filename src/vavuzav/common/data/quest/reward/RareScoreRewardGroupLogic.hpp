#pragma once
// A rare score reward group with the probability that it drops: its rows
// of the rare score reward table, most probable first, equal
// probabilities by index.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardLogic.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

class RareScoreRewardGroupLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.RareScoreRewardGroupLogic";

  RareScoreRewardGroupLogic(lang::Int groupId, lang::Int questElement, double dropProbability,
                            const master::runtime::ILogicAssetContainer& logicAssets);

  // -1 when a comes first, 1 when b does, 0 for neither.
  static lang::Int sortRewards(const RareScoreRewardLogic& a, const RareScoreRewardLogic& b);

  lang::Int groupId;
  double dropProbability;
  std::vector<RareScoreRewardLogic> rewards;
  const master::runtime::ILogicAssetContainer* logicAssets;
};

}  // namespace vavuzav::common::data::quest::reward
