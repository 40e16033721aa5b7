#pragma once
// The single-play quest identity: its integer id and its category code.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"

namespace vavuzav::common::data::quest::id {

struct SingleQuestIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.SingleQuestIdKindTools";
  // The first parameter: the quest's id within its kind.
  static lang::Int toInt(const SingleQuestIdKind& kind);
  // The category code (QuestCategory) of the kind; the skill-preview kinds
  // share one, and BossBattle has the co-operative boss battle's.
  static lang::Int resolveCategory(const SingleQuestIdKind& kind);
};

}  // namespace vavuzav::common::data::quest::id
