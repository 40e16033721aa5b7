/*
 * Appends to the end of the caller's list without looking for an equal entry, so the order follows
 * the calls and duplicates stay.
 */
#include "vavuzav/common/data/quest/common/QuestBaseHelper.hpp"

#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"

namespace vavuzav::common::data::quest::common {

void QuestBaseHelper::addReferenceToQuestIdGroup(std::vector<id::QuestIdGroupKind>& list,
                                                 const lang::Option<id::QuestReferenceIdKind>& reference) {
  if (reference.isSome()) list.push_back(id::QuestReferenceIdKindTools::resolve(reference.get()));
}

void QuestBaseHelper::addCharacterQuestIdToQuestIdGroup(std::vector<id::QuestIdGroupKind>& list,
                                                        const lang::Option<master::generated::CharacterQuestId>& id) {
  // The id is wrapped twice, as a Character inside a Single, because the list holds group
  // identities.
  if (id.isSome()) list.push_back(id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Character{id.get()}});
}

}  // namespace vavuzav::common::data::quest::common
