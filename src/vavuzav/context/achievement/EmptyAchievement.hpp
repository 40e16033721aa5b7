#pragma once
// The platform achievement of a device without a game service: it answers
// its four questions with false and refuses everything else with
// ClientError 20000.
#include <string>
#include <string_view>

#include "vavuzav/context/achievement/PlatformAchievement.hpp"

namespace vavuzav::context::achievement {

class EmptyAchievement final : public PlatformAchievement {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.achievement.EmptyAchievement";
  static constexpr int kUnsupported = 20000;

  void signIn(const input::HookEntrancePtr<SignInAchievementInput>& entrance) override;
  void signOut() override;
  void showAchievements() override;
  void revokeSignIn() override;
  void resetAchievements() override;
  void reportAchievement(const common::data::achievement::AchievementId& id, std::function<void()> completed) override;
  void loadAchievementProgress(ProgressHandler handler) override;
  bool isSupported() override { return false; }
  bool isSignedIn() override { return false; }
  bool isSignOutSupported() override { return false; }
  bool isResetAchievementsSupported() override { return false; }
  void getIdToken(const input::HookEntrancePtr<GetIdTokenInput>& entrance) override;
  lang::Option<std::string> getAccountId() override;
  std::string toString() const override { return "[EmptyAchievement]"; }
};

}  // namespace vavuzav::context::achievement
