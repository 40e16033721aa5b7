#pragma once
// A failure of the platform's game services as the player is shown it,
// made from its kind alone: always the same description, and the platform
// line, the short code ("GPG" or "GG" and the kind's number) and the
// kind's message as the detail.
//
//   auto e = AchievementErrorTools::create(AchievementErrorKind::GooglePlayGamesError{0, "x"});
//   e.errorCode;   // "GPG0"
#include <string_view>

#include "vavuzav/context/achievement/AchievementError.hpp"
#include "vavuzav/context/achievement/AchievementErrorKind.hpp"

namespace vavuzav::context::achievement {

class AchievementErrorTools {
 public:
  static constexpr std::string_view kDescription = "发生意想不到的错误\n回到登录界面";
  static constexpr std::string_view kGooglePlayGamesLine = "Google Playゲームサービスとの連携に失敗しました。";
  static constexpr std::string_view kGameCenterLine = "Game Centerとの連携に失敗しました。";

  static AchievementError create(const AchievementErrorKind& kind);
};

}  // namespace vavuzav::context::achievement
