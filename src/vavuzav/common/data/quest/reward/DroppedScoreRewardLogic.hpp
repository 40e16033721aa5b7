#pragma once
// A score reward that dropped in a finished battle: a common, rare or
// additional reward with the number that dropped in place of its row's.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardKey.hpp"
#include "vavuzav/common/data/quest/reward/MainRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardKey.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardKey.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

class DroppedScoreRewardLogic final : public MainRewardLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.DroppedScoreRewardLogic";

  DroppedScoreRewardLogic(std::shared_ptr<const MainRewardLogic> scoreReward, lang::Int number, bool usesRareEffect);

  // Only the group and index of a drop record name the row; the number is
  // its own argument. The container is not kept.
  static DroppedScoreRewardLogic createByCommonScoreRewardKey(const ScoreRewardKey& key, lang::Int questElement,
                                                              lang::Int number,
                                                              const master::runtime::ILogicAssetContainer& logicAssets);
  static DroppedScoreRewardLogic createByRareScoreRewardKey(const RareScoreRewardKey& key, lang::Int questElement,
                                                            lang::Int number,
                                                            const master::runtime::ILogicAssetContainer& logicAssets);
  static DroppedScoreRewardLogic createByAdditionalRewardKey(const AdditionalRewardKey& key, lang::Int questElement,
                                                             lang::Int number,
                                                             const master::runtime::ILogicAssetContainer& logicAssets);

  lang::Int get_questElement() const override { return scoreReward->get_questElement(); }
  // A character stays one character whatever the number.
  QuestRewardKind get_kind() const override;
  QuestRewardCategoryKind get_category() const override { return QuestRewardCategoryKind::ScoreReward; }

  std::shared_ptr<const MainRewardLogic> scoreReward;
  lang::Int number;
  bool usesRareEffect;
};

}  // namespace vavuzav::common::data::quest::reward
