#pragma once
// The pooled experience a result shows beside its main rewards, against no
// element (0).
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKind.hpp"
#include "vavuzav/common/data/quest/reward/SubRewardLogic.hpp"

namespace vavuzav::common::data::quest::reward {

class PooledExperienceRewardLogic final : public SubRewardLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.reward.PooledExperienceRewardLogic";
  explicit PooledExperienceRewardLogic(lang::Int amount_) : amount(amount_) {}
  lang::Int get_questElement() const override { return 0; }
  QuestRewardKind get_kind() const override { return QuestRewardKind::PooledExp{{}, amount}; }
  lang::Int amount;
};

}  // namespace vavuzav::common::data::quest::reward
