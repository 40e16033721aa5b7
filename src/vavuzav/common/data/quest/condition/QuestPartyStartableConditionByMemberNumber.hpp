/*
 * Declares a condition with two independent bounds, either of which may be none; the test and the
 * choice of text both follow from which are set.
 */
#pragma once
// The number of members within the bounds, each inclusive; without bounds it always passes and has no text.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByMemberNumber final : public QuestPartyStartableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByMemberNumber";
  static constexpr lang::Int DISPLAY_ORDER = 190;

  // The caller keeps min at or below max; with 4 and 3, no count passes.
  QuestPartyStartableConditionByMemberNumber(lang::Option<lang::Int> min, lang::Option<lang::Int> max)
      : min(min), max(max) {}

  bool satisfied(const party::PartyPeek& party) const override;
  std::vector<std::string> getMessages(context::global::GlobalLogicForSection& global) const override;
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }

  // Lowest count that passes; none means no lower limit.
  lang::Option<lang::Int> min;
  // Highest count that passes; none means no upper limit.
  lang::Option<lang::Int> max;
};

}  // namespace vavuzav::common::data::quest::condition
