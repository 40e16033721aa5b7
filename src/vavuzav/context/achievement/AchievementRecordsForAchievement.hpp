#pragma once
// What the achievement section reads of the game's achievements: the ids
// the player has unlocked, in the game's order, and the master rows with
// each achievement's id on the platforms.
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/achievement/AchievementId.hpp"

namespace vavuzav::context::achievement {

struct AchievementRow {
  common::data::achievement::AchievementId id;
  std::string googlePlayGamesAchievementId;
  std::string gameCenterAchievementId;
};

class AchievementRecordsForAchievement {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.achievement.AchievementRecordsForAchievement";
  virtual ~AchievementRecordsForAchievement() = default;
  virtual std::vector<common::data::achievement::AchievementId> getUnlockedAchievementIds() const = 0;
  // Every row, in table order.
  virtual std::vector<AchievementRow> getAll() const = 0;
};

}  // namespace vavuzav::context::achievement
