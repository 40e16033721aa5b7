#pragma once
// A first-clear or first-SS-rank reward: a row of the clear reward table,
// read when made (a missing id fails there with 8601).
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/ClearRewardValues.hpp"
#include "vavuzav/common/data/quest/reward/MainRewardLogic.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward {

class QuestClearRewardLogic final : public MainRewardLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.QuestClearRewardLogic";

  QuestClearRewardLogic(lang::Int id, lang::Int questElement, QuestRewardCategoryKind category,
                        const master::runtime::ILogicAssetContainer& logicAssets);

  lang::Int get_questElement() const override { return m_questElement; }
  QuestRewardKind get_kind() const override { return values.kind; }
  QuestRewardCategoryKind get_category() const override { return _category; }

  lang::Int id;
  lang::Int m_questElement;
  QuestRewardCategoryKind _category;
  const master::runtime::ILogicAssetContainer* logicAssets;
  ClearRewardValues values;
};

}  // namespace vavuzav::common::data::quest::reward
