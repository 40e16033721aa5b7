/*
 * Tests a party against a list of accepted tags and builds the one text that names them. The
 * constructor orders the list once; the test then uses it as a plain set, while the text depends
 * on that order.
 */
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByCharacterTag.hpp"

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

QuestPartyStartableConditionByCharacterTag::QuestPartyStartableConditionByCharacterTag(
    std::vector<master::generated::CharacterTagId> tags)
    : validTagIds(std::move(tags)) {
  // Compares ids as text, so "a10" comes before "a2"; repeated ids are kept and would be named
  // twice.
  std::stable_sort(validTagIds.begin(), validTagIds.end(),
                   [](const auto& a, const auto& b) { return lang::compareUtf16(a.value, b.value) < 0; });
}

bool QuestPartyStartableConditionByCharacterTag::satisfied(const party::PartyPeek& party) const {
  // Unison members are tested too, and a party with no filled slot passes because all_of holds on
  // an empty list.
  const auto members = allMembers(party);
  return std::all_of(members.begin(), members.end(), [&](const Member& m) {
    const auto& tags = m->get_characterTags();
    // One shared tag is enough; with no valid tags, this fails for each member.
    return std::any_of(tags.begin(), tags.end(), [&](const auto& r) {
      return std::find(validTagIds.begin(), validTagIds.end(), r) != validTagIds.end();
    });
  });
}

std::vector<std::string> QuestPartyStartableConditionByCharacterTag::getMessages(
    context::global::GlobalLogicForSection& global) const {
  std::vector<std::string> names;
  names.reserve(validTagIds.size());
  for (const auto& id : validTagIds) names.push_back(global.getCharacterTag(id.value).get_name());
  const auto assets = global.getLogicAssets();
  return {assets->getUiStringWithContext("quest_startable_condition_party_character_tag",
                                         {{"tags", QuestConditionTools::encloseInQuotationAll(names, *assets)}})};
}

}  // namespace vavuzav::common::data::quest::condition
