#pragma once
// One platform's game service behind the achievement section: a component
// of the tree that finds the hook's section interface above it.
#include <functional>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/achievement/AchievementId.hpp"
#include "vavuzav/context/achievement/AchievementProgress.hpp"
#include "vavuzav/context/achievement/GetIdTokenInputFwd.hpp"
#include "vavuzav/context/achievement/SignInAchievementInput.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vavuzav::context::achievement {

class PlatformAchievement : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  using ProgressHandler = std::function<void(const std::vector<AchievementProgress>&)>;

  virtual void signIn(const input::HookEntrancePtr<SignInAchievementInput>& entrance) = 0;
  virtual void signOut() = 0;
  virtual void showAchievements() = 0;
  virtual void revokeSignIn() = 0;
  virtual void resetAchievements() = 0;
  // `completed` (may be empty) is called once the report has ended.
  virtual void reportAchievement(const common::data::achievement::AchievementId& id,
                                 std::function<void()> completed) = 0;
  virtual void loadAchievementProgress(ProgressHandler handler) = 0;
  virtual bool isSupported() = 0;
  virtual bool isSignedIn() = 0;
  virtual bool isSignOutSupported() = 0;
  virtual bool isResetAchievementsSupported() = 0;
  virtual void getIdToken(const input::HookEntrancePtr<GetIdTokenInput>& entrance) = 0;
  virtual lang::Option<std::string> getAccountId() = 0;
};

}  // namespace vavuzav::context::achievement
