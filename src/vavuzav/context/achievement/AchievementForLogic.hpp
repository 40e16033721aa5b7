#pragma once
// The achievement section as the game logic is handed it: the platform's
// game service (sign-in, the platform's achievement screen, reports and
// synchronisation), the platform player id and the Google id token.
// Answers come back through the entrance the caller passes; errors go to
// the root logic as AchievementCommon.
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/achievement/AchievementIdFwd.hpp"
#include "vavuzav/context/achievement/GetIdTokenInputFwd.hpp"
#include "vavuzav/context/achievement/SignInAchievementInput.hpp"
#include "vavuzav/context/achievement/SynchronizeAchievementInput.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::context::achievement {

class AchievementForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.achievement.AchievementForLogic";
  virtual ~AchievementForLogic() = default;

  // Brings the platform up to date with the achievements unlocked in the
  // game; Completed goes through the entrance (instant) when done.
  virtual void synchronizeAchievement(const input::HookEntrancePtr<SynchronizeAchievementInput>& entrance) = 0;
  virtual void synchronizeAchievementWithoutInput() = 0;
  virtual void signIn(const input::HookEntrancePtr<SignInAchievementInput>& entrance) = 0;
  virtual void signOut() = 0;
  virtual void showAchievements() = 0;
  virtual void revokeSignIn() = 0;
  // Reports one achievement by its master id, without waiting for the end.
  virtual void reportAchievement(const common::data::achievement::AchievementId& id) = 0;
  virtual bool isSupported() = 0;
  virtual bool isSignedIn() = 0;
  virtual bool isSignOutSupported() = 0;
  virtual void getIdToken(const input::HookEntrancePtr<GetIdTokenInput>& entrance) = 0;
  // The platform player id.
  virtual lang::Option<std::string> getAccountId() = 0;
};

}  // namespace vavuzav::context::achievement
