/*
 * Passes a party whose unison ids are all none, and otherwise fails it; the text is fixed and
 * takes no values.
 */
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByDenyUnison.hpp"

#include <algorithm>

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

bool QuestPartyStartableConditionByDenyUnison::satisfied(const party::PartyPeek& party) const {
  // Looks at the slot ids instead of the member objects, so the test needs no allMembers call; one
  // id that is set is enough to fail.
  const auto unison = party.get_unisonCharacterIds();
  return std::all_of(unison.begin(), unison.end(), [](const auto& id) { return id.isNone(); });
}

std::vector<std::string> QuestPartyStartableConditionByDenyUnison::getMessages(
    context::global::GlobalLogicForSection& global) const {
  return {global.getLogicAssets()->getUiString("quest_startable_condition_party_deny_unison")};
}

}  // namespace vavuzav::common::data::quest::condition
