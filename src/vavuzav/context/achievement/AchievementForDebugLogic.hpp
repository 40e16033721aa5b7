#pragma once
// The achievement section as the debug tools see it.
#include <string_view>

#include "vavuzav/context/achievement/AchievementForLogic.hpp"

namespace vavuzav::context::achievement {

class AchievementForDebugLogic : public AchievementForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.achievement.AchievementForDebugLogic";
  // Resets the platform's achievements where that is supported and the
  // player is signed in; otherwise does nothing.
  virtual void resetAchievements() = 0;
};

}  // namespace vavuzav::context::achievement
