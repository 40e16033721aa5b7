/*
 * Compares the player's rank with the required one and builds the one text that names the
 * requirement.
 */
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByPlayerRank.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

bool QuestSelectableConditionByPlayerRank::satisfied(const player::PlayerPeek& player) const {
  // With a required rank of 30, a player of rank 29 fails and one of rank 30 passes.
  return player.get_rank() >= rank;
}

std::vector<std::string> QuestSelectableConditionByPlayerRank::getReadableMessages(
    context::global::GlobalLogicForSection& global) const {
  // The list holds exactly one text, and the rank goes in already turned into text.
  return {global.getLogicAssets()->getUiStringWithContext("quest_unselectable_reason_message_player_rank",
                                                          {{"rank", lang::intToText(rank)}})};
}

}  // namespace vavuzav::common::data::quest::condition
