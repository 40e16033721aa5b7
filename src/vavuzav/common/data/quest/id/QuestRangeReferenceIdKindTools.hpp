#pragma once
// Whether a quest lies in a master range of quests, and which quests a
// range holds. No range (None) holds every quest, the character, tutorial
// and skill-preview quests too, which no range kind names.
//
// The two questions cover different forms: a range of boss battles or
// advent quests contains both the single-play and the co-op form, but
// lists only the co-op boss battles and the single-play advent quests.
#include <span>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"

namespace vavuzav::common::data::quest::repository {
class EventRepositoryPeek;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::quest::id {

struct QuestRangeReferenceIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.QuestRangeReferenceIdKindTools";
  // The code of listing the combined daily, challenge and tower kind, which
  // names no quest list of its own.
  static constexpr lang::Int UNLISTABLE_RANGE = 2750;

  static bool containsQuest(const lang::Option<QuestRangeReferenceIdKind>& range, const QuestIdGroupKind& quest);
  // The quests of the range in master-table order, never sorted or made
  // unique; a new list on every call, walking the tables again. An absent
  // range lists every quest the lists know.
  static std::vector<QuestIdGroupKind> getQuestIds(const lang::Option<QuestRangeReferenceIdKind>& range,
                                                   repository::QuestRepository& quests,
                                                   repository::EventRepositoryPeek& events);

  // Each absent list accepts anything; a present one exactly its values.
  static bool isMatchChapterQuest(const lang::Option<std::vector<lang::Int>>& chapters,
                                  const lang::Option<std::vector<lang::Int>>& stages,
                                  const lang::Option<std::vector<lang::Int>>& questNumbers, lang::Int chapter,
                                  lang::Int stage, lang::Int questNumber);
  static bool isMatchEventQuest(const lang::Option<lang::Int>& event,
                                const lang::Option<std::vector<lang::Int>>& positions, lang::Int eventId,
                                lang::Int position);
  static bool hasPracticeQuestId(std::span<const lang::Int> ids, lang::Int id);
};

}  // namespace vavuzav::common::data::quest::id
