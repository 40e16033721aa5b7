/*
 * Holds one required rank, which feeds both the check against the player and the text shown. The
 * text depends on that rank alone, so it reads the same whether or not the player meets it.
 */
#pragma once
// Selectable from a player rank on (the rank itself included).
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableCondition.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestSelectableConditionByPlayerRank final : public QuestSelectableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestSelectableConditionByPlayerRank";
  // Differs from the 130 of the episode node condition, so the two do not tie when ordered by this
  // value.
  static constexpr lang::Int DISPLAY_ORDER = 140;

  explicit QuestSelectableConditionByPlayerRank(lang::Int rank) : rank(rank) {}

  bool satisfied(const player::PlayerPeek& player) const override;
  // Both variants state the rank.
  std::vector<std::string> getReadableMessages(context::global::GlobalLogicForSection& global) const override;
  // Forwards to the general variant, so a change of wording there reaches both.
  std::vector<std::string> getReadableMessagesWhenUnselectable(
      context::global::GlobalLogicForSection& global) const override {
    return getReadableMessages(global);
  }
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }

  lang::Int rank;
};

}  // namespace vavuzav::common::data::quest::condition
