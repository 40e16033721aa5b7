/*
 * Finds the required items a player holds too few of and words item requirements. The unselectable
 * texts are built by running getInsufficientItems on the current player and passing its result to
 * getMessages.
 */
#include "vavuzav/common/data/quest/condition/QuestItemStartableConditionImpl.hpp"

#include <memory>

#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

QuestItemStartableConditionImpl::Counts QuestItemStartableConditionImpl::getInsufficientItems(
    const player::PlayerPeek& player) const {
  Counts out;
  // Holding exactly the required number is enough. An item that falls short is stored with the
  // full requirement, not the gap: 10 needed and 4 held gives 10.
  for (const auto& [item, required] : itemsCountById)
    if (player.getItemNumber(item) < required) out[item] = required;
  return out;
}

std::vector<std::string> QuestItemStartableConditionImpl::getMessages(
    const Counts& counts, context::global::GlobalLogicForSection& global) const {
  const auto assets = global.getLogicAssets();
  std::vector<std::string> out;
  out.reserve(counts.size());
  // One text per entry, in the iteration order of Counts.
  for (const auto& [item, number] : counts) {
    out.push_back(assets->getUiStringWithContext(
        "quest_unselectable_reason_message_own_items",
        {{"itemName", global.getItem(item.value).get_name()}, {"number", static_cast<double>(number)}}));
  }
  return out;
}

// When nothing is short the counts are empty, and so is the list of texts.
std::vector<std::string> QuestItemStartableConditionImpl::getReadableMessagesWhenUnselectable(
    context::global::GlobalLogicForSection& global) const {
  const auto player = global.getPlayer();
  return getMessages(getInsufficientItems(*player), global);
}

}  // namespace vavuzav::common::data::quest::condition
