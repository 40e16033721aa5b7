/*
 * Builds an achievement from its id and table row, deriving the trigger's reward id from the row's
 * mission and stage.
 */
#include "vavuzav/common/data/achievement/AchievementLogic.hpp"

#include <utility>

#include "vavuzav/common/data/mission/id/MissionRewardMultipliedIdTools.hpp"

namespace vavuzav::common::data::achievement {

// The parameter is named row so that values below means the member, which is declared, and so
// filled, before triggerRegularMissionId; row is empty after the move.
AchievementLogic::AchievementLogic(AchievementId id, std::shared_ptr<const AchievementValues> row, bool isAchieved)
    : id(std::move(id)),
      values(std::move(row)),
      isAchieved(isAchieved),
      triggerRegularMissionId(mission::id::MissionRewardMultipliedIdTools::create(
          values->trigger_regular_mission_id, values->trigger_regular_mission_stage)) {}

}  // namespace vavuzav::common::data::achievement
