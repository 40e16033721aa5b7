/*
 * Keeps a copy of one rare reward row together with the key that names it, and answers from that
 * copy. A rare group sorts these objects by probability and then by the index in the key, while a
 * dropped reward takes the rare effect flag from here when it is made.
 */
#pragma once
// One reward of a rare score reward group: a row of the rare score reward
// table, read when made.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/MainRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardKey.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

class RareScoreRewardLogic final : public MainRewardLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.RareScoreRewardLogic";

  RareScoreRewardLogic(const RareScoreRewardKey& key, lang::Int questElement,
                       const master::runtime::ILogicAssetContainer& logicAssets);

  // The probability of this row within its group, separate from the drop probability that the
  // group itself carries.
  double get_probability() const { return values.probability; }
  bool get_usesRareEffect() const { return values.uses_rare_effect; }
  lang::Int get_questElement() const override { return m_questElement; }
  QuestRewardKind get_kind() const override { return values.kind; }
  QuestRewardCategoryKind get_category() const override { return QuestRewardCategoryKind::ScoreReward; }

  RareScoreRewardKey key;
  lang::Int m_questElement;
  // A borrowed pointer that this class does not delete; the getters above work without it.
  const master::runtime::ILogicAssetContainer* logicAssets;
  RareScoreRewardValues values;
};

}  // namespace vavuzav::common::data::quest::reward
