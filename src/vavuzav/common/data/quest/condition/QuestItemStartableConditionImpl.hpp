#pragma once
// The items a battle needs the player to hold: each in at least its count.
// An unmet text names the required count, not the shortfall.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/condition/QuestItemStartableCondition.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestItemStartableConditionImpl final : public QuestItemStartableCondition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.condition.QuestItemStartableConditionImpl";
  static constexpr lang::Int DISPLAY_ORDER = 150;
  using Counts = std::map<master::generated::ItemId, lang::Int>;

  explicit QuestItemStartableConditionImpl(Counts itemsCountById) : itemsCountById(std::move(itemsCountById)) {}

  // The entries the player holds fewer of, with their required counts.
  Counts getInsufficientItems(const player::PlayerPeek& player) const;
  bool satisfied(const player::PlayerPeek& player) const override { return getInsufficientItems(player).empty(); }
  std::vector<std::string> getMessages(const Counts& counts, context::global::GlobalLogicForSection& global) const;
  std::vector<std::string> getReadableMessages(context::global::GlobalLogicForSection& global) const override {
    return getMessages(itemsCountById, global);
  }
  std::vector<std::string> getReadableMessagesWhenUnselectable(
      context::global::GlobalLogicForSection& global) const override;
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }

  Counts itemsCountById;
};

}  // namespace vavuzav::common::data::quest::condition
