#pragma once
// The co-operative quest identity: its integer id, its category code, the
// tests by kind and the identity of a category code and id.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"

namespace vavuzav::common::data::quest::id {

struct MultiQuestIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.MultiQuestIdKindTools";
  // The ClientError code of a category code whose identity is not a co-op
  // one.
  static constexpr lang::Int NOT_MULTI_PLAY = 2203;

  static lang::Int toInt(const MultiQuestIdKind& kind);
  static lang::Int toAnyQuestId(const MultiQuestIdKind& kind) { return toInt(kind); }
  // Normal 2, AdventEvent 7, WorldStoryEventBossBattle 19: the codes of
  // their single-play forms.
  static lang::Int toQuestCategory(const MultiQuestIdKind& kind);
  // AdventEvent and WorldStoryEventBossBattle.
  static bool isEvent(const MultiQuestIdKind& kind);
  // Only Normal takes boss boost points.
  static bool availableBossBoostPoint(const MultiQuestIdKind& kind);
  // The payload of QuestIdGroupKindTools::fromCategoryAndId. A single-play
  // identity, and a code that names no quest, raise NOT_MULTI_PLAY:
  // "category: 1, id: 12 不是协力关卡".
  static MultiQuestIdKind fromCategoryAndId(lang::Int category, lang::Int id);
};

}  // namespace vavuzav::common::data::quest::id
