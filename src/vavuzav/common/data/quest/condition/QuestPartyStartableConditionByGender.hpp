/*
 * Declares a condition set up with a single gender value, in contrast to the race, type and rarity
 * conditions, which accept any value from a list.
 */
#pragma once
// Every member of the one valid gender; the gender named, not quoted.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/GenderKind.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByGender final : public QuestPartyStartableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByGender";
  static constexpr lang::Int DISPLAY_ORDER = 220;

  // No sorting or conversion: the value is stored as given.
  explicit QuestPartyStartableConditionByGender(ability::GenderKind gender) : validGender(gender) {}

  bool satisfied(const party::PartyPeek& party) const override;
  std::vector<std::string> getMessages(context::global::GlobalLogicForSection& global) const override;
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }

  // Compared by plain equality; satisfied treats no value as a wildcard.
  ability::GenderKind validGender;
};

}  // namespace vavuzav::common::data::quest::condition
