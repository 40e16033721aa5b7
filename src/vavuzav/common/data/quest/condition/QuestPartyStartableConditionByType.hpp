#pragma once
// Every member of a valid speciality type; the types named in their display order (fighter, knight, ranged, supporter,
// special), quoted.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/SpecialityType.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableCondition.hpp"

namespace vavuzav::common::data::quest::condition {

class QuestPartyStartableConditionByType final : public QuestPartyStartableCondition {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.condition.QuestPartyStartableConditionByType";
  static constexpr lang::Int DISPLAY_ORDER = 210;

  explicit QuestPartyStartableConditionByType(std::vector<ability::SpecialityType> types);

  bool satisfied(const party::PartyPeek& party) const override;
  std::vector<std::string> getMessages(context::global::GlobalLogicForSection& global) const override;
  lang::Int getDisplayOrder() const override { return DISPLAY_ORDER; }

  std::vector<ability::SpecialityType> validTypes;
};

}  // namespace vavuzav::common::data::quest::condition
