#pragma once
// One achievement: its row, whether it is unlocked (fixed when built) and
// the reward id of the regular mission stage that unlocks it.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/achievement/AchievementId.hpp"
#include "vavuzav/common/data/achievement/AchievementValues.hpp"

namespace vavuzav::common::data::achievement {

class AchievementLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.achievement.AchievementLogic";

  AchievementLogic(AchievementId id, std::shared_ptr<const AchievementValues> values, bool isAchieved);

  const std::string& get_googlePlayGamesAchievementId() const { return values->google_play_games_achievement_id; }
  const std::string& get_gameCenterAchievementId() const { return values->game_center_achievement_id; }

  AchievementId id;
  std::shared_ptr<const AchievementValues> values;
  bool isAchieved;
  lang::Int triggerRegularMissionId;
};

}  // namespace vavuzav::common::data::achievement
