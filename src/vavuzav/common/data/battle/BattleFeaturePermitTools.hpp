#pragma once
// The feature sets a floor starts with: the standard set (everything shown
// and enabled, no tutorial outhole, no automatic start, no title image),
// whose clear effect closes the quest on the last floor (0) and sends the
// ball on to the next floor on the others (1); and the set of a skill
// preview. Then what a loading permits a battle to show: the permit kind of
// a quest and the permit record of a kind and a floor's starting features.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/BattleFeatureInitialData.hpp"
#include "vavuzav/common/data/battle/BattleFeaturePermitKind.hpp"
#include "vavuzav/master/generated/BattleFeatureValues.hpp"
#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace vavuzav::common::data::quest::id {
struct QuestIdGroupKind;
}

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

  // A single quest's family, or MultiBattle for a co-op quest.
  static BattleFeaturePermitKind questIdGroupKind2BattleFeaturePermitKind(const quest::id::QuestIdGroupKind& questId);
  // The kind's switches, each also held back by the floor's feature of the
  // same meaning where the floor has one (an automatic start is either's);
  // the ending is the floor's.
  static vavuzav::scene::battle::battle::BattleFeaturePermitData createLoadPermitData(
      BattleFeaturePermitKind kind, const BattleFeatureInitialData& floor);
  // The one floor of a gacha's skill preview: the preview's features, no
  // boss rush, no floor checker.
  static BattleFeatureInitialData getGachaSkillPreviewFeatureData();
};

}  // namespace vavuzav::common::data::battle
