/*
 * Checks the party's member count against two optional bounds and picks the text that fits the
 * bounds that are set.
 */
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByMemberNumber.hpp"

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

bool QuestPartyStartableConditionByMemberNumber::satisfied(const party::PartyPeek& party) const {
  const lang::Int n = party.get_memberNumber();
  // An absent bound is skipped: with min 2 and max 4, counts 2 to 4 pass, 1 fails here and 5 fails
  // on the next line.
  if (min.isSome() && n < min.get()) return false;
  return max.isNone() || n <= max.get();
}

std::vector<std::string> QuestPartyStartableConditionByMemberNumber::getMessages(
    context::global::GlobalLogicForSection& global) const {
  const auto assets = global.getLogicAssets();
  // Must come before the single-bound checks, or a range would be shown as its minimum alone.
  if (min.isSome() && max.isSome()) {
    return {assets->getUiStringWithContext(
        "quest_startable_condition_party_number_range",
        {{"min", static_cast<double>(min.get())}, {"max", static_cast<double>(max.get())}})};
  }
  if (min.isSome()) {
    return {assets->getUiStringWithContext("quest_startable_condition_party_number_min",
                                           {{"number", static_cast<double>(min.get())}})};
  }
  if (max.isSome()) {
    return {assets->getUiStringWithContext("quest_startable_condition_party_number_max",
                                           {{"number", static_cast<double>(max.get())}})};
  }
  // An empty list, not a list holding an empty text.
  return {};
}

}  // namespace vavuzav::common::data::quest::condition
