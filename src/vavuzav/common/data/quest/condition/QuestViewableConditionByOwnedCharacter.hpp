/*
 * Ties the owned-character logic of one base to the viewable interface of the other. The overrides
 * add no logic: each passes the call to the shared base, so a change of rule or wording belongs
 * there.
 */
#pragma once
// Shown once every listed character is owned.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/quest/condition/QuestConditionByOwnedCharacter.hpp"
#include "vavuzav/common/data/quest/condition/QuestViewableCondition.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestViewableConditionByOwnedCharacter final : public QuestConditionByOwnedCharacter,
                                                     public QuestViewableCondition {
 public:
  // Hides the name inherited from QuestViewableCondition, so that a lookup on this class gives its
  // own.
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestViewableConditionByOwnedCharacter";
  using QuestConditionByOwnedCharacter::QuestConditionByOwnedCharacter;

  // The time is left unnamed because it plays no part: the result can change only with the player.
  bool satisfied(const player::PlayerPeek& player, time::AppTime) const override { return check(player); }
  std::vector<std::string> getReadableMessages(context::global::GlobalLogicForSection& global) const override {
    return readableMessages(global);
  }
  std::vector<std::string> getReadableMessagesWhenUnselectable(
      context::global::GlobalLogicForSection& global) const override {
    return readableMessagesWhenUnselectable(global);
  }
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }
};

}  // namespace vavuzav::common::data::quest::condition
