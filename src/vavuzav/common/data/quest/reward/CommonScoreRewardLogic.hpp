#pragma once
// A common score reward: a row of the score reward table, read when made.
// Its weight and kind exist only for a Common row: on a Rare row they fail
// with 2377 (a dropped common reward may name such a row).
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/MainRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardKey.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

class CommonScoreRewardLogic final : public MainRewardLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.CommonScoreRewardLogic";
  static constexpr lang::Int RARE_ROW_READ_AS_COMMON = 2377;

  CommonScoreRewardLogic(const ScoreRewardKey& key, lang::Int questElement,
                         const master::runtime::ILogicAssetContainer& logicAssets);

  lang::Int get_weight() const;
  lang::Int get_questElement() const override { return m_questElement; }
  QuestRewardKind get_kind() const override;
  QuestRewardCategoryKind get_category() const override { return QuestRewardCategoryKind::ScoreReward; }

  ScoreRewardKey key;
  lang::Int m_questElement;
  const master::runtime::ILogicAssetContainer* logicAssets;
  ScoreRewardValues values;

 private:
  const QuestRewardLotteryKind::Common& common() const;
};

}  // namespace vavuzav::common::data::quest::reward
