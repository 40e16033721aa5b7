#pragma once
// One achievement as the platform knows it.
#include <string>

namespace vavuzav::context::achievement {

struct AchievementProgress {
  // The key of an achievement master row (not the platform's own id).
  std::string achievementId;
  // The platform holds it as unlocked.
  bool completed = false;
  bool operator==(const AchievementProgress&) const = default;
};

}  // namespace vavuzav::context::achievement
