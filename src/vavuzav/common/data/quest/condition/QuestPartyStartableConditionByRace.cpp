/*
 * Requires that each member's races and the accepted races overlap, and lists the accepted ones in
 * one text. The list is put in order at construction, so getMessages can walk it as it stands and
 * look up each name.
 */
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByRace.hpp"

#include <algorithm>
#include <memory>

#include "lang/Utf16.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/parameter/RaceLogic.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/data/quest/condition/QuestConditionTools.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

QuestPartyStartableConditionByRace::QuestPartyStartableConditionByRace(std::vector<master::generated::RaceId> races)
    : validRaceIds(std::move(races)) {
  // Text comparison puts "r10" before "r2"; ids that compare equal keep their given order and
  // aren't merged.
  std::stable_sort(validRaceIds.begin(), validRaceIds.end(),
                   [](const auto& a, const auto& b) { return lang::compareUtf16(a.value, b.value) < 0; });
}

bool QuestPartyStartableConditionByRace::satisfied(const party::PartyPeek& party) const {
  // Includes unison members; with no members at all the condition holds.
  const auto members = allMembers(party);
  return std::all_of(members.begin(), members.end(), [&](const Member& m) {
    const auto& races = m->get_races();
    // A member of two races passes if either is valid; one without races fails.
    return std::any_of(races.begin(), races.end(), [&](const auto& r) {
      return std::find(validRaceIds.begin(), validRaceIds.end(), r) != validRaceIds.end();
    });
  });
}

std::vector<std::string> QuestPartyStartableConditionByRace::getMessages(
    context::global::GlobalLogicForSection& global) const {
  std::vector<std::string> names;
  names.reserve(validRaceIds.size());
  for (const auto& id : validRaceIds) names.push_back(global.getRace(id.value).get_name());
  const auto assets = global.getLogicAssets();
  // Quoting is left to encloseInQuotationAll, which gets the names in sorted order.
  return {assets->getUiStringWithContext("quest_startable_condition_party_race",
                                         {{"races", QuestConditionTools::encloseInQuotationAll(names, *assets)}})};
}

}  // namespace vavuzav::common::data::quest::condition
