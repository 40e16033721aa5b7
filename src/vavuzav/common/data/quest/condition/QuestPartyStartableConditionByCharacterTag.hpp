/*
 * Declares a party condition that holds its accepted tags by value: the constructor takes them
 * over, and both the test and the text read that same list.
 */
#pragma once
// Every member with at least one valid character tag; the tags named in ascending text order, quoted.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"
#include "vavuzav/master/generated/CharacterTagId.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByCharacterTag final : public QuestPartyStartableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByCharacterTag";
  static constexpr lang::Int DISPLAY_ORDER = 230;

  // The tags may come in any order; they are sorted on the way in, not deduplicated.
  explicit QuestPartyStartableConditionByCharacterTag(std::vector<master::generated::CharacterTagId> tags);

  bool satisfied(const party::PartyPeek& party) const override;
  std::vector<std::string> getMessages(context::global::GlobalLogicForSection& global) const override;
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }

  // Kept in text order for getMessages; the result of satisfied doesn't depend on the order.
  std::vector<master::generated::CharacterTagId> validTagIds;
};

}  // namespace vavuzav::common::data::quest::condition
