/*
 * Compares each listed character's required episode nodes with what the player has learned, and
 * turns per-character counts into display texts. The shortfall map is the centre of it: the
 * header's satisfied() only tests whether that map is empty, and the texts for an unselectable
 * quest are built from it. The general texts go through the same builder with the full
 * requirement, so the two variants differ only in the counts they pass in.
 */
#include "vavuzav/common/data/quest/condition/QuestSelectableConditionByLearningEpisodeNode.hpp"

#include <memory>

#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

QuestSelectableConditionByLearningEpisodeNode::Counts
QuestSelectableConditionByLearningEpisodeNode::getInsufficientStoryNodesCount(const player::PlayerPeek& player) const {
  Counts out;
  for (const auto& [character, required] : episodeNodesCountByCharacterId) {
    // The entry is needed even when the required count is 0, because an empty map is what counts
    // as satisfied.
    if (!player.hasCharacter(character)) {
      out[character] = required;
      continue;
    }
    // No recorded count reads as 0. With 5 required and 3 learned the entry is 2; with 5 or more
    // learned there is no entry at all.
    const lang::Int learned = player.getLearnedEpisodeNodeCount(character).getOr(0);
    // In 64 bits: a shortfall never wraps.
    if (learned < required) out[character] = static_cast<lang::Int>(static_cast<std::int64_t>(required) - learned);
  }
  return out;
}

std::vector<std::string> QuestSelectableConditionByLearningEpisodeNode::getMessages(
    const Counts& counts, context::global::GlobalLogicForSection& global) const {
  const auto assets = global.getLogicAssets();
  std::vector<std::string> out;
  out.reserve(counts.size());
  // The map's order is the ascending order of the ids.
  for (const auto& [id, number] : counts) {
    const auto character = global.getGeneralCharacter(id.value);
    std::string nickname;
    // A character without a nickname still fills the placeholder, with the empty string.
    if (const auto& n = character->get_nickname(); n.isSome()) {
      nickname = assets->getUiStringWithContext("quest_unselectable_reason_message_character_nickname_surround",
                                                {{"nickname", n.get()}});
    }
    out.push_back(assets->getUiStringWithContext(
        "quest_unselectable_reason_message_episode_nodes",
        {{"nickname", nickname}, {"characterName", character->get_name()}, {"number", static_cast<double>(number)}}));
  }
  return out;
}

std::vector<std::string> QuestSelectableConditionByLearningEpisodeNode::getReadableMessagesWhenUnselectable(
    context::global::GlobalLogicForSection& global) const {
  // The shortfall is worked out anew on each call, and the result is empty when nothing is
  // missing.
  const auto player = global.getPlayer();
  return getMessages(getInsufficientStoryNodesCount(*player), global);
}

}  // namespace vavuzav::common::data::quest::condition
