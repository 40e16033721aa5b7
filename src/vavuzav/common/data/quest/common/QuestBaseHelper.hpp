#pragma once
// Building the quest lists of the condition columns: a present quest
// reference appends its identity, a present character quest id appends the
// character quest's; an absent one appends nothing.
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKind.hpp"
#include "vavuzav/master/generated/CharacterQuestId.hpp"

namespace vavuzav::common::data::quest::common {

struct QuestBaseHelper {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.QuestBaseHelper";

  static void addReferenceToQuestIdGroup(std::vector<id::QuestIdGroupKind>& list,
                                         const lang::Option<id::QuestReferenceIdKind>& reference);
  static void addCharacterQuestIdToQuestIdGroup(std::vector<id::QuestIdGroupKind>& list,
                                                const lang::Option<master::generated::CharacterQuestId>& id);
};

}  // namespace vavuzav::common::data::quest::common
