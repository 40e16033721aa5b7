#pragma once
// Operations on the battle scene values and the restore headers made of
// them. The floor of a single battle is its continuation record's terrain
// (0 without one); a co-op battle is always on floor 0. A header's quest
// is the single battle's own, or the co-op connection's (not the
// participants'); its auto button is the local participant's.
#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/AutoButtonMode.hpp"
#include "vavuzav/common/data/battle/MultiBattleSource.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleSceneValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/quest/PlayId.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestGroupKind.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/online/battle/message/BattleConnectionConfig.hpp"

namespace vavuzav::common::data::battle::restore {

class BattleSceneValuesTools final {
 public:
  static lang::Int getFloor(const SingleBattleSceneValues& values);
  static lang::Int getFloor(const MultiBattleSceneValues& values);
  // Co-op scene values from their arguments in the constructor's order,
  // which is not the serialized one.
  static MultiBattleSceneValues makeMulti(online::battle::message::BattleConnectionConfig config,
                                          MultiBattleSource source, quest::PlayId playId,
                                          quest::transition::QuestSceneTransitionSource transitionSource);
};

class BattleRestoreHeaderValuesTools final {
 public:
  static quest::PlayId getPlayId(const BattleRestoreHeaderValues& header);
  static quest::id::QuestIdGroupKind getQuestIdGroupKind(const BattleRestoreHeaderValues& header);
  static AutoButtonMode getAutoButtonMode(const BattleRestoreHeaderValues& header);
  static quest::id::QuestGroupKind getQuestGroupKind(const BattleRestoreHeaderValues& header);
};

}  // namespace vavuzav::common::data::battle::restore
