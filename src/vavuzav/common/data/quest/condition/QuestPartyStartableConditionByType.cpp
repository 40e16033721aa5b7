/*
 * Checks each member's speciality type against an accepted list and names that list in one text.
 * Sorting at construction uses the order from SpecialityTypeTools, so the names follow the display
 * order whatever order the caller used.
 */
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByType.hpp"

#include <algorithm>
#include <memory>

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/parameter/SpecialityTypeTools.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/data/quest/condition/QuestConditionTools.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

using character::parameter::SpecialityTypeTools;

QuestPartyStartableConditionByType::QuestPartyStartableConditionByType(std::vector<ability::SpecialityType> types)
    : validTypes(std::move(types)) {
  // Types of equal display order keep the order they were given in; repeats are kept.
  std::stable_sort(validTypes.begin(), validTypes.end(), [](ability::SpecialityType a, ability::SpecialityType b) {
    return SpecialityTypeTools::getDisplayOrder(a) < SpecialityTypeTools::getDisplayOrder(b);
  });
}

bool QuestPartyStartableConditionByType::satisfied(const party::PartyPeek& party) const {
  // Takes in unison members; an empty party passes.
  const auto members = allMembers(party);
  return std::all_of(members.begin(), members.end(), [&](const Member& m) {
    // A member has one type, so unlike the race test a single lookup is enough.
    return std::find(validTypes.begin(), validTypes.end(), m->specialityType) != validTypes.end();
  });
}

std::vector<std::string> QuestPartyStartableConditionByType::getMessages(
    context::global::GlobalLogicForSection& global) const {
  const auto assets = global.getLogicAssets();
  std::vector<std::string> names;
  names.reserve(validTypes.size());
  // Names are pushed in the sorted order, one for each entry.
  for (const auto type : validTypes) names.push_back(SpecialityTypeTools::getName(type, *assets));
  return {assets->getUiStringWithContext("quest_startable_condition_party_type",
                                         {{"types", QuestConditionTools::encloseInQuotationAll(names, *assets)}})};
}

}  // namespace vavuzav::common::data::quest::condition
