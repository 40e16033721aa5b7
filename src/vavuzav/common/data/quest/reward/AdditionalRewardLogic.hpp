#pragma once
// A reward that a running event adds to a quest: a row of the additional
// reward table, read when made (a missing key fails there with 8601).
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardKey.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardValues.hpp"
#include "vavuzav/common/data/quest/reward/MainRewardLogic.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

class AdditionalRewardLogic final : public MainRewardLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.AdditionalRewardLogic";

  AdditionalRewardLogic(const AdditionalRewardKey& key, lang::Int questElement,
                        const master::runtime::ILogicAssetContainer& logicAssets);

  lang::Int get_weight() const { return values.weight; }
  lang::Int get_questElement() const override { return m_questElement; }
  QuestRewardKind get_kind() const override { return values.kind; }
  QuestRewardCategoryKind get_category() const override { return QuestRewardCategoryKind::ScoreReward; }

  AdditionalRewardKey key;
  lang::Int m_questElement;
  const master::runtime::ILogicAssetContainer* logicAssets;
  AdditionalRewardValues values;
};

}  // namespace vavuzav::common::data::quest::reward
