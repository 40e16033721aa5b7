/*
 * Declares a condition without settings of its own: its outcome depends on the party alone and its
 * text on the UI strings alone.
 */
#pragma once
// No unison slot of the party filled, whatever the main line-up.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByDenyUnison final : public QuestPartyStartableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByDenyUnison";
  static constexpr lang::Int DISPLAY_ORDER = 180;

  QuestPartyStartableConditionByDenyUnison() = default;

  // Holds for a party with no one in it as well, since no unison id is set there.
  bool satisfied(const party::PartyPeek& party) const override;
  std::vector<std::string> getMessages(context::global::GlobalLogicForSection& global) const override;
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }
};

}  // namespace vavuzav::common::data::quest::condition
