#pragma once
// The master settings of one quest category, read once when made: whether
// boost points can be spent in its quests, and whether co-op invitations
// reach a single-play battle of one. A code without a row fails there with
// the master map's missing-key error.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/player/BoostPointKind.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryValues.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::common {

class QuestCategoryLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestCategoryLogic";

  QuestCategoryLogic(lang::Int id, const master::runtime::ILogicAssetContainer& logicAssets);

  // Only its presence is read: a quest of the category takes boost points.
  const lang::Option<player::BoostPointKind>& get_boostPoint() const { return values.boost_point; }
  bool get_attentionEnableInBattle() const { return values.attention_enable_in_battle; }

  lang::Int id;
  QuestCategoryValues values;
};

}  // namespace vavuzav::common::data::quest::common
