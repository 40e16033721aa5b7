#pragma once
// The co-operative quest identity: its integer id and its category code.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"

namespace vavuzav::common::data::quest::id {

struct MultiQuestIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.MultiQuestIdKindTools";
  static lang::Int toInt(const MultiQuestIdKind& kind);
  // Normal 2, AdventEvent 7, WorldStoryEventBossBattle 19: the codes of
  // their single-play forms.
  static lang::Int toQuestCategory(const MultiQuestIdKind& kind);
};

}  // namespace vavuzav::common::data::quest::id
