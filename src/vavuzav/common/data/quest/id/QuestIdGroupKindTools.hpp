#pragma once
// A quest identity of either group: its integer id and the equality of
// quests, which goes by category code and id alone. So the single-play and
// co-operative forms of one boss battle are one quest, and the optional
// second parameters (drawn odds, preview values) take no part.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::quest::id {

struct QuestIdGroupKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.QuestIdGroupKindTools";
  // The first parameter of the inner kind.
  static lang::Int toAnyQuestId(const QuestIdGroupKind& id);
  static bool equals(const QuestIdGroupKind& a, const QuestIdGroupKind& b);
};

}  // namespace vavuzav::common::data::quest::id
