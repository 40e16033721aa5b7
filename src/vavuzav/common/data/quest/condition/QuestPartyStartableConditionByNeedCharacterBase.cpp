/*
 * Holds the needed ids, a function that reads the party's ids and a text key, and tests that the
 * first are all among the second. Derived conditions differ in the function and key they pass in;
 * the sorted ids then serve both the test and the text.
 */
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByNeedCharacterBase.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/quest/condition/QuestConditionTools.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

using master::generated::CharacterId;

QuestPartyStartableConditionByNeedCharacterBase::QuestPartyStartableConditionByNeedCharacterBase(
    std::vector<CharacterId> ids, CollectFunc collect, std::string key)
    : needCharacterIds(std::move(ids)), collectCharacterIdsFunc(std::move(collect)), stringKey(std::move(key)) {
  // Fixes the order of the names in the text; repeated ids stay, and are named twice but met by
  // the same member.
  std::sort(needCharacterIds.begin(), needCharacterIds.end());
}

CharacterId QuestPartyStartableConditionByNeedCharacterBase::getOriginalCharacterId(
    const character::GeneralCharacterLogic& character) {
  // A member with id 12 and identity 5 counts as 5, so it meets a need for 5 but not one for 12.
  return character.get_identityCharacterId().getOr(character.get_id());
}

std::vector<CharacterId> QuestPartyStartableConditionByNeedCharacterBase::collectTargetCharacterIds(
    const std::vector<Member>& members) {
  std::vector<CharacterId> out;
  out.reserve(members.size());
  for (const auto& m : members) out.push_back(getOriginalCharacterId(*m));
  return out;
}

bool QuestPartyStartableConditionByNeedCharacterBase::satisfied(const party::PartyPeek& party) const {
  // Collected once, before the loop over the needed ids. An unset function would throw
  // std::bad_function_call here.
  const auto ids = collectCharacterIdsFunc(party);
  // Order and extra members don't matter, and with no needed ids the condition holds.
  return std::all_of(needCharacterIds.begin(), needCharacterIds.end(),
                     [&](CharacterId id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
}

std::string QuestPartyStartableConditionByNeedCharacterBase::formatCharacterNames(
    const std::vector<CharacterId>& ids, context::global::GlobalLogicForSection& global) const {
  const auto assets = global.getLogicAssets();
  std::vector<std::string> names;
  names.reserve(ids.size());
  for (const CharacterId id : ids) {
    // Each name is wrapped first and the comma joining comes after, so the wrapping goes around
    // single names, not the list.
    names.push_back(assets->getUiStringWithContext("quest_startable_condition_party_character_name_surround",
                                                   {{"name", global.getGeneralCharacter(id.value)->get_name()}}));
  }
  return QuestConditionTools::joinWithComma(names, *assets);
}

std::vector<std::string> QuestPartyStartableConditionByNeedCharacterBase::getMessages(
    context::global::GlobalLogicForSection& global) const {
  return {global.getLogicAssets()->getUiStringWithContext(stringKey,
                                                          {{"names", formatCharacterNames(needCharacterIds, global)}})};
}

}  // namespace vavuzav::common::data::quest::condition
