#pragma once
// The vendor's game-services kit as this machine offers it: a scripted
// model behind the extension id "vendor.gameServices". The headless host
// registers one that reports itself unavailable; a test registers its own,
// scripts it and reads what it was asked.
//
// Native functions of a context:
//   "initialize"()             raises "initialized"
//   "isSupported"()            whether the kit is available on the device
//   "isServiceSupported"(s)    whether it offers the service s
//                              ("googlePlayGames")
//   "signIn"()                 raises "signInSucceeded", or "signInFailed"
//                              whose level is the failure's event type; or
//                              nothing (the platform never answers)
//   "getSignInFailureMessage"() the last failure's message
//   "register"()               the registration after a sign-in
//   "getCurrentPlayer"()       a record {id} or none without a player
//   "loadAchievements"()       raises "achievementsLoaded", or
//                              "achievementsError" whose level is the
//                              error's event type; or nothing
//   "getAchievements"()        a list of records {id, state}; state 0 is
//                              unlocked, 1 revealed, 2 hidden
//   "unlockAchievement"(id)    reports one achievement; the report has
//                              ended when the call returns
// Statuses go to the queue and arrive at its next pump, never inside the
// call. Every function but "initialize" answers the blank of its kind
// while the kit is unavailable.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"

namespace platform::extension {

class GameServicesStandIn : public std::enable_shared_from_this<GameServicesStandIn> {
 public:
  static constexpr const char* kId = "vendor.gameServices";
  static constexpr const char* kGooglePlayGames = "googlePlayGames";
  // The event type of a failed sign-in, as against a cancelled one (or any
  // other type the kit may report).
  static constexpr const char* kSignInFailedType = "SIGN_IN_FAILED";
  static constexpr int kStateUnlocked = 0;
  static constexpr int kStateRevealed = 1;
  static constexpr int kStateHidden = 2;

  enum class Answer { Succeed, Fail, Silent };

  struct Achievement {
    std::string id;
    int state = kStateHidden;
  };

  struct Script {
    bool available = false;
    bool googlePlayGames = true;
    Answer signIn = Answer::Succeed;
    std::string signInFailureType = kSignInFailedType;
    std::string signInFailureMessage;
    std::optional<std::string> currentPlayerId;
    Answer load = Answer::Succeed;
    std::string loadErrorType = "LOAD_FAILED";
    std::vector<Achievement> achievements;
  };

  // What the kit was asked, in order.
  struct Asked {
    int initializations = 0;
    int signIns = 0;
    int registrations = 0;
    int loads = 0;
    std::vector<std::string> reported;
  };

  explicit GameServicesStandIn(EventQueue& queue);
  GameServicesStandIn(EventQueue& queue, Script script);

  // Registers the kit with the extension host under kId (replacing any).
  static std::shared_ptr<GameServicesStandIn> install(EventQueue& queue);
  static std::shared_ptr<GameServicesStandIn> install(EventQueue& queue, Script script);

  // A new context; the host's factory calls it.
  std::shared_ptr<ScriptedExtensionContext> open(const std::string& type);
  // Raises a status on every context still open, as the kit does by itself.
  void raise(const std::string& code, const std::string& level = "");

  Script script;
  Asked asked;

 private:
  ExtensionValue onCall(ScriptedExtensionContext& context, const std::string& function,
                        const std::vector<ExtensionValue>& arguments);

  EventQueue& queue_;
  std::vector<std::weak_ptr<ScriptedExtensionContext>> contexts_;
};

}  // namespace platform::extension
