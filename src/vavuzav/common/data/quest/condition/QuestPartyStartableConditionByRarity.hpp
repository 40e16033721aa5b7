#pragma once
// Every member's rarity among the valid ones. The text names the rarities in runs of consecutive values (3, 4, 5 as 3
// to 5 joined by the wave dash), the pieces joined by the list comma.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByRarity final : public QuestPartyStartableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByRarity";
  static constexpr lang::Int DISPLAY_ORDER = 160;

  explicit QuestPartyStartableConditionByRarity(std::vector<lang::Int> rarities);

  bool satisfied(const party::PartyPeek& party) const override;
  std::vector<std::string> getMessages(context::global::GlobalLogicForSection& global) const override;
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }
  // The runs of validRarities as first and last positions: a run goes on
  // while the next value is exactly one more (a repeat starts a new run).
  std::vector<std::pair<std::size_t, std::size_t>> rarityRanges() const;
  std::vector<lang::Int> validRarities;
};

}  // namespace vavuzav::common::data::quest::condition
