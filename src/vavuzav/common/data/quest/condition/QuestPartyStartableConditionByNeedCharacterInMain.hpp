/*
 * Narrows the shared base to the main slots by giving it a collector that leaves unison members
 * out, and a text key of its own.
 */
#pragma once
// The needed characters in the party's main slots.
#include <string_view>
#include <utility>
#include <vector>

#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByNeedCharacterBase.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByNeedCharacterInMain final : public QuestPartyStartableConditionByNeedCharacterBase {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByNeedCharacterInMain";
  static constexpr lang::Int DISPLAY_ORDER = 170;

  // A needed character standing in a unison slot doesn't count here, though it would for the
  // variant that takes any slot.
  explicit QuestPartyStartableConditionByNeedCharacterInMain(std::vector<master::generated::CharacterId> ids)
      : QuestPartyStartableConditionByNeedCharacterBase(
            std::move(ids), [](const party::PartyPeek& party) { return collectTargetCharacterIds(mainMembers(party)); },
            "quest_startable_condition_party_character_in_main") {}

  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }
};

}  // namespace vavuzav::common::data::quest::condition
