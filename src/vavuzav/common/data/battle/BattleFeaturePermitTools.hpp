#pragma once
// The feature sets a floor starts with: the standard set (everything shown
// and enabled, no tutorial outhole, no automatic start, no title image),
// whose clear effect closes the quest on the last floor (0) and sends the
// ball on to the next floor on the others (1); and the set of a skill
// preview.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/master/generated/BattleFeatureValues.hpp"

namespace vavuzav::common::data::battle {

class BattleFeaturePermitTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.BattleFeaturePermitTools";
  // The clear effects a floor may close with.
  static constexpr lang::Int kQuestClearEffect = 0;
  static constexpr lang::Int kNextFloorEffect = 1;
  // A lose event's floors close with neither.
  static constexpr lang::Int kNoClearEffect = 3;

  static master::generated::BattleFeatureValues getStandardFeatureValues(bool isLastFloor);
  // The preview's own restrictions are not settled yet: until they are, a
  // preview starts as the standard last floor, from a gacha or not.
  static master::generated::BattleFeatureValues getSkillPreviewFeatureValues(bool fromGacha);
};

}  // namespace vavuzav::common::data::battle
