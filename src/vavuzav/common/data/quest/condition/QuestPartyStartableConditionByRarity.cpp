/*
 * Accepts a party whose members' rarities are all in the list, and words that list compactly. The
 * constructor sorts the values, rarityRanges splits the sorted list into runs, and getMessages
 * turns each run into one piece and joins them.
 */
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByRarity.hpp"

#include <algorithm>
#include <memory>

#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/data/quest/condition/QuestConditionTools.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::condition {

QuestPartyStartableConditionByRarity::QuestPartyStartableConditionByRarity(std::vector<lang::Int> rarities)
    : validRarities(std::move(rarities)) {
  // rarityRanges compares neighbours, so 5, 3, 4 left unsorted would give two runs instead of one.
  std::sort(validRarities.begin(), validRarities.end());
}

bool QuestPartyStartableConditionByRarity::satisfied(const party::PartyPeek& party) const {
  const auto members = allMembers(party);
  // An empty party passes; with no valid rarities, a single member fails it.
  return std::all_of(members.begin(), members.end(), [&](const Member& m) {
    return std::find(validRarities.begin(), validRarities.end(), m->get_rarity()) != validRarities.end();
  });
}

// For 3, 4, 5, 7 this gives (0, 2) and (3, 3); for 3, 3, 4 it gives (0, 0) and (1, 2). An empty
// list gives no runs.
std::vector<std::pair<std::size_t, std::size_t>> QuestPartyStartableConditionByRarity::rarityRanges() const {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  std::size_t start = 0;
  while (start < validRarities.size()) {
    std::size_t end = start;
    // In 64 bits: the largest rarity has no successor to wrap into.
    while (end + 1 < validRarities.size() &&
           static_cast<std::int64_t>(validRarities[end + 1]) == static_cast<std::int64_t>(validRarities[end]) + 1)
      ++end;
    out.emplace_back(start, end);
    // The end is inclusive; stepping past it makes the loop advance even for a run of one.
    start = end + 1;
  }
  return out;
}

std::vector<std::string> QuestPartyStartableConditionByRarity::getMessages(
    context::global::GlobalLogicForSection& global) const {
  const auto assets = global.getLogicAssets();
  const auto rarityText = [&](lang::Int v) {
    return assets->getUiStringWithContext("rarity_with_symbol_prefix", {{"rarity", static_cast<double>(v)}});
  };
  std::vector<std::string> pieces;
  for (const auto& [first, last] : rarityRanges()) {
    // A run of one is shown as the value alone; 3 and 4 already become a range.
    if (first == last) {
      pieces.push_back(rarityText(validRarities[first]));
    } else {
      pieces.push_back(rarityText(validRarities[first]) + assets->getUiString("wave_dash") +
                       rarityText(validRarities[last]));
    }
  }
  return {assets->getUiStringWithContext("quest_startable_condition_party_character_rarity",
                                         {{"rarities", QuestConditionTools::joinWithComma(pieces, *assets)}})};
}

}  // namespace vavuzav::common::data::quest::condition
