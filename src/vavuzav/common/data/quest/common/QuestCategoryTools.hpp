#pragma once
// The category code of a quest identity. Two kinds share each of the codes
// 2 (co-op Normal, single BossBattle), 7 (both AdventEvent), 16 (both skill
// previews) and 19 (both WorldStoryEventBossBattle).
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::quest::common {

struct QuestCategoryTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestCategoryTools";
  static lang::Int fromQuestIdGroupKind(const id::QuestIdGroupKind& quest);
};

}  // namespace vavuzav::common::data::quest::common
