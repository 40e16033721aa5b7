#pragma once
// The platform achievement of a device with the game-services kit and
// Google Play Games, over the kit's context and the account sign-in
// extension (GoogleIdAne).
//
// Sign-in runs in two stages, the Google id sign-in and then the kit's, and
// ends in exactly one outcome per pending sign-in: Completed; ConnectFailed
// for Google id status code 4 or the kit's sign-in-failed event type;
// Failed for any other; TimeOut when neither answers within the sign-in
// timer (the time the platform's account chooser may take). An outcome or
// a timer with no sign-in pending is only logged.
//
// The progress load maps each of the kit's achievements to the master row
// with its Google Play Games id (ClientError 20004 for an id no row
// maps); a report asks the kit to unlock the row's id and ends when the
// kit has taken it. An id token goes back through the pending entrance;
// its error goes to the root logic as a GooglePlayGamesError.
//
// The kit's initialisation state and the sign-in extension's wrapper are
// the process's, kept across soft restarts.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "platform/extension/ExtensionContext.hpp"
#include "vavuzav/ane/GoogleIdEvent.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/achievement/AchievementErrorKindFwd.hpp"
#include "vavuzav/context/achievement/AchievementInitializeStateKind.hpp"
#include "vavuzav/context/achievement/AchievementRecordsForAchievement.hpp"
#include "vavuzav/context/achievement/PlatformAchievement.hpp"

namespace vavuzav::context::achievement {

class GooglePlayGamesAchievement final : public PlatformAchievement {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.achievement.GooglePlayGamesAchievement";
  static constexpr double kSignInTimeoutMs = 60000;
  // The sign-in timer on the frame scheduler, at 60 frames a second.
  static constexpr lang::Int kSignInTimeoutFrames = 3600;
  // The Google id status code of a failed connection.
  static constexpr lang::Int kGoogleIdConnectFailed = 4;
  static constexpr int kUnknownAchievement = 20004;
  static constexpr std::string_view kUnknownAchievementText = "不明的GooglePlayGames成就: ";
  static constexpr int kUninitialized = 20005;
  static constexpr std::string_view kUninitializedText = "成就平台尚未初始化";

  // `kit`: the process's game-services context (none: the device lacks
  // the kit); `clientId`: what the sign-in extension is initialised with.
  GooglePlayGamesAchievement(std::shared_ptr<platform::extension::ExtensionContext> kit, std::string clientId);

  void signIn(const input::HookEntrancePtr<SignInAchievementInput>& entrance) override;
  void signOut() override {}
  void showAchievements() override {}
  void revokeSignIn() override {}
  void resetAchievements() override {}
  void reportAchievement(const common::data::achievement::AchievementId& id, std::function<void()> completed) override;
  void loadAchievementProgress(ProgressHandler handler) override;
  bool isSupported() override;
  bool isSignedIn() override { return false; }
  bool isSignOutSupported() override { return true; }
  bool isResetAchievementsSupported() override { return false; }
  void getIdToken(const input::HookEntrancePtr<GetIdTokenInput>& entrance) override;
  // The kit's current player's id; none without one.
  lang::Option<std::string> getAccountId() override;
  std::string toString() const override { return "[GooglePlayGamesAchievement]"; }

  static AchievementInitializeStateKind initializedState();
  // ClientError 20005 unless the kit has reported its initialisation.
  static void checkInitialized();
  // Forgets the process's state (at the end of a run of the process, and
  // between tests).
  static void resetClassState();

 private:
  void run();
  void dispose();

  void googleIdSignInSucceededHandler();
  void googleIdSignInFailedHandler(const ane::GoogleIdEvent& event);
  void signInSucceededHandler();
  void signInFailedHandler(const std::string& eventType);
  void timeoutTimer_outTimeHandelr();
  void finishSignIn(SignInAchievementInput outcome);
  void resetTimeOutTimer();

  void loadAchievementsSucceededHandler();
  void loadAchievementsFailedHandler(const std::string& eventType);

  void googleIdGetIdTokenSucceededHandler(const ane::GoogleIdEvent& event);
  void googleIdGetIdTokenFailedHandler(const ane::GoogleIdEvent& event);
  void sendError(const AchievementErrorKind& kind);

  std::shared_ptr<platform::extension::ExtensionContext> kit_;
  std::string clientId_;
  std::unique_ptr<jp::tenu::util::Note> note_;
  input::HookEntrancePtr<SignInAchievementInput> signInDispatcher_;
  input::HookEntrancePtr<GetIdTokenInput> getIdTokenDispatcher_;
  ProgressHandler loadAchievementsCompleteHandler_;
  std::shared_ptr<jp::tenu::util::Delay> timeoutTimer_;
  std::vector<std::uint64_t> kitListeners_;
  std::vector<std::uint64_t> googleIdListeners_;
  jp::tenu::kabo::core::Absorb<HookForSection> hook_{gear};
  jp::tenu::kabo::core::Absorb<AchievementRecordsForAchievement> records_{gear};
};

}  // namespace vavuzav::context::achievement
