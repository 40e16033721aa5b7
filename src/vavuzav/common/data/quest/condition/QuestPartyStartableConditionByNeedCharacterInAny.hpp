/*
 * Sets up the shared base with a collector over main and unison slots and with the matching text
 * key; sorting, testing and naming all stay in the base.
 */
#pragma once
// The needed characters anywhere in the party, unison slots included.
#include <string_view>
#include <utility>
#include <vector>

#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByNeedCharacterBase.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByNeedCharacterInAny final : public QuestPartyStartableConditionByNeedCharacterBase {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByNeedCharacterInAny";
  // One above the main-slot variant's 170.
  static constexpr lang::Int DISPLAY_ORDER = 171;

  // The collector captures nothing, so it doesn't depend on this object's lifetime; it reads the
  // party passed in at each call.
  explicit QuestPartyStartableConditionByNeedCharacterInAny(std::vector<master::generated::CharacterId> ids)
      : QuestPartyStartableConditionByNeedCharacterBase(
            std::move(ids), [](const party::PartyPeek& party) { return collectTargetCharacterIds(allMembers(party)); },
            "quest_startable_condition_party_character_in_any") {}

  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }
};

}  // namespace vavuzav::common::data::quest::condition
