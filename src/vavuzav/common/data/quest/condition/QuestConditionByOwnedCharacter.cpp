/*
 * Tests whether a player owns the listed characters and words the requirement. Both text methods
 * go through getMessages: one passes the full list, the other only what
 * getInsufficientCharacterIds leaves for the current player held by global.
 */
#include "vavuzav/common/data/quest/condition/QuestConditionByOwnedCharacter.hpp"

#include <algorithm>
#include <memory>

#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

using master::generated::CharacterId;

// Stops at the first character the player does not own.
bool QuestConditionByOwnedCharacter::check(const player::PlayerPeek& player) const {
  return std::all_of(needCharacterIds.begin(), needCharacterIds.end(),
                     [&](CharacterId id) { return player.hasCharacter(id); });
}

std::vector<CharacterId> QuestConditionByOwnedCharacter::getInsufficientCharacterIds(
    const player::PlayerPeek& player) const {
  std::vector<CharacterId> out;
  for (const CharacterId id : needCharacterIds)
    if (!player.hasCharacter(id)) out.push_back(id);
  return out;
}

// ids is a copy, so the sort leaves needCharacterIds in its own order. Ids 30, 10, 30 give the
// texts of 10, 30, 30.
std::vector<std::string> QuestConditionByOwnedCharacter::getMessages(
    std::vector<CharacterId> ids, context::global::GlobalLogicForSection& global) const {
  std::stable_sort(ids.begin(), ids.end(), [](CharacterId a, CharacterId b) { return a.value < b.value; });
  const auto assets = global.getLogicAssets();
  std::vector<std::string> out;
  out.reserve(ids.size());
  for (const CharacterId id : ids) {
    out.push_back(
        assets->getUiStringWithContext("quest_unselectable_reason_message_own_character",
                                       {{"characterName", global.getGeneralCharacter(id.value)->get_name()}}));
  }
  return out;
}

std::vector<std::string> QuestConditionByOwnedCharacter::readableMessages(
    context::global::GlobalLogicForSection& global) const {
  return getMessages(needCharacterIds, global);
}

// The filter asks the same hasCharacter as check, so the result is empty exactly when check passes
// for the current player.
std::vector<std::string> QuestConditionByOwnedCharacter::readableMessagesWhenUnselectable(
    context::global::GlobalLogicForSection& global) const {
  return getMessages(getInsufficientCharacterIds(*global.getPlayer()), global);
}

}  // namespace vavuzav::common::data::quest::condition
