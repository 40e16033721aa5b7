/*
 * Compares each filled slot's member with one stored gender and builds a single text from that
 * gender's name. Both methods read the same field, so what is shown and what is tested can't drift
 * apart.
 */
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByGender.hpp"

#include <algorithm>
#include <memory>

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/parameter/SpecialityTypeTools.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

bool QuestPartyStartableConditionByGender::satisfied(const party::PartyPeek& party) const {
  // Main and unison members both count; an empty list passes.
  const auto members = allMembers(party);
  return std::all_of(members.begin(), members.end(), [&](const Member& m) { return m->get_gender() == validGender; });
}

std::vector<std::string> QuestPartyStartableConditionByGender::getMessages(
    context::global::GlobalLogicForSection& global) const {
  const auto assets = global.getLogicAssets();
  // The name is looked up through the same assets that supply the sentence around it.
  return {assets->getUiStringWithContext(
      "quest_startable_condition_party_gender",
      {{"gender", vavuzav::common::data::character::parameter::GenderKindTools::getName(validGender, *assets)}})};
}

}  // namespace vavuzav::common::data::quest::condition
