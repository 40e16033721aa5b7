/*
 * Declares a condition that owns a list of accepted race ids, sorted once when it is built; names
 * are not stored but looked up each time the text is asked for.
 */
#pragma once
// Every member of at least one valid race; the races named in ascending text order, quoted.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"
#include "vavuzav/master/generated/RaceId.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByRace final : public QuestPartyStartableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByRace";
  static constexpr lang::Int DISPLAY_ORDER = 200;

  explicit QuestPartyStartableConditionByRace(std::vector<master::generated::RaceId> races);

  bool satisfied(const party::PartyPeek& party) const override;
  std::vector<std::string> getMessages(context::global::GlobalLogicForSection& global) const override;
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }

  // The order matters to the text alone; a change after construction must keep it ascending, or
  // the names come out in another order.
  std::vector<master::generated::RaceId> validRaceIds;
};

}  // namespace vavuzav::common::data::quest::condition
