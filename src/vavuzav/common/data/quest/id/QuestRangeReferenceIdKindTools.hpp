#pragma once
// Whether a quest lies in a master range of quests. No range (None)
// contains every quest; the ranges themselves are not described yet, so a
// present range is refused plainly rather than guessed at.
#include "lang/Option.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"

namespace vavuzav::common::data::quest::id {

struct QuestRangeReferenceIdKindTools {
  static bool containsQuest(const lang::Option<QuestRangeReferenceIdKind>& range, const QuestIdGroupKind&) {
    if (range.isNone()) return true;
    throw lang::TextError("quest ranges are not described yet");
  }
};

}  // namespace vavuzav::common::data::quest::id
