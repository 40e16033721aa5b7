/*
 * Builds the player's error record from the kind alone: the matching branch picks the platform
 * line and code prefix, and the parts are then joined into the detail text.
 */
#include "vavuzav/context/achievement/AchievementErrorTools.hpp"

#include <string>

namespace vavuzav::context::achievement {

AchievementError AchievementErrorTools::create(const AchievementErrorKind& kind) {
  std::string line;
  std::string code;
  std::string message;
  if (const auto* google = kind.getIf<AchievementErrorKind::GooglePlayGamesError>()) {
    line = kGooglePlayGamesLine;
    code = "GPG" + std::to_string(google->p0);
    message = google->p1;
  } else if (const auto* center = kind.getIf<AchievementErrorKind::GameCenterError>()) {
    line = kGameCenterLine;
    code = "GG" + std::to_string(center->p0);
    message = center->p1;
  }
  AchievementError error;
  error.description = kDescription;
  // GameCenterError{5, "x"} gives code "GG5", and a detail of the Game Center line, the code in
  // brackets, then "x".
  error.internalMessage = line + "\n(エラー番号:" + code + ")\n" + message;
  error.kind = kind;
  error.errorCode = code;
  return error;
}

}  // namespace vavuzav::context::achievement
