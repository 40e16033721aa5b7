#pragma once
// The quest a master reference names: the identity under which the quest
// repository builds it and the save data keeps its progress. Reads nothing
// and checks no slot; only an id beyond 32 bits is refused
// (QuestMultipliedIdTools::ID_OUT_OF_RANGE), never wrapped into another
// quest's.
#include <string_view>

#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKind.hpp"

namespace vavuzav::common::data::quest::id {

struct QuestReferenceIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.QuestReferenceIdKindTools";
  // Story and boss-battle references compose chapter, stage and quest with
  // WITH_STAGE_NODE, event references event and position with
  // WITHOUT_STAGE_NODE. A boss-battle reference names the co-operative
  // form, the advent and world-story boss-battle references the single-play
  // form; daily quests come without drawn odds.
  static QuestIdGroupKind resolve(const QuestReferenceIdKind& reference);
};

}  // namespace vavuzav::common::data::quest::id
