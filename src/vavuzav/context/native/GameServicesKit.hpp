#pragma once
// What the vendor's game-services kit (VendorExtensions::kGameServices)
// is called and answers by: its native functions, its statuses and their
// event types, the states of an achievement. The kit is started once per
// process by NativeExtensionInitializer; the platform achievements use
// the context it opened.
#include <string_view>

namespace vavuzav::context::native {

struct GameServicesKit {
  // Whether the kit is available on the device.
  static constexpr std::string_view kIsSupported = "isSupported";
  // (service): whether it offers the service.
  static constexpr std::string_view kIsServiceSupported = "isServiceSupported";
  static constexpr std::string_view kGooglePlayGames = "googlePlayGames";
  static constexpr std::string_view kSignIn = "signIn";
  // The message of the last failed sign-in, asked when its status arrives.
  static constexpr std::string_view kGetSignInFailureMessage = "getSignInFailureMessage";
  static constexpr std::string_view kRegister = "register";
  // A record {id}, or none without a current player.
  static constexpr std::string_view kGetCurrentPlayer = "getCurrentPlayer";
  static constexpr std::string_view kLoadAchievements = "loadAchievements";
  // A list of records {id, state}, asked when the load's status arrives.
  static constexpr std::string_view kGetAchievements = "getAchievements";
  // (id): the report has ended when the call returns.
  static constexpr std::string_view kUnlockAchievement = "unlockAchievement";

  static constexpr std::string_view kInitialized = "initialized";
  static constexpr std::string_view kSignInSucceeded = "signInSucceeded";
  // Its level is the failure's event type.
  static constexpr std::string_view kSignInFailed = "signInFailed";
  static constexpr std::string_view kAchievementsLoaded = "achievementsLoaded";
  // Its level is the error's event type.
  static constexpr std::string_view kAchievementsError = "achievementsError";

  // The event type of a failed sign-in, as against any other failure.
  static constexpr std::string_view kSignInFailedType = "SIGN_IN_FAILED";
  static constexpr int kStateUnlocked = 0;
};

}  // namespace vavuzav::context::native
