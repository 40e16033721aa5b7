#pragma once
// The game's own account sign-in extension "vavuzav.ane.googleId" as this
// machine offers it: a scripted model that answers by the extension's
// statuses. The headless host registers one; a test registers its own,
// scripts it and reads what it was asked.
//
// Native functions of a context:
//   "initialize"(clientId)   records the client id
//   "signIn"()               raises "signInSuccess", or "signInError" whose
//                            level is the message (the status code is
//                            asked with "getSignInStatusCode"); or nothing
//   "isSignIn"()             true once a sign-in has succeeded
//   "getSignInStatusCode"()  the last sign-in error's status code
//   "getIdToken"()           raises "getIdTokenSuccess" whose level is the
//                            token, or "getIdTokenError" whose level is the
//                            message; or nothing
// Statuses go to the queue and arrive at its next pump, never inside the
// call.
#include <memory>
#include <string>
#include <vector>

#include "lang/SecretText.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"

namespace platform::extension {

class GoogleIdStandIn : public std::enable_shared_from_this<GoogleIdStandIn> {
 public:
  static constexpr const char* kId = "vavuzav.ane.googleId";

  enum class Answer { Succeed, Fail, Silent };

  struct Script {
    Answer signIn = Answer::Succeed;
    int signInStatusCode = 0;
    std::string signInErrorMessage;
    Answer idToken = Answer::Succeed;
    lang::SecretText token;
    std::string idTokenErrorMessage;
  };

  // What the extension was asked, in order.
  struct Asked {
    std::vector<std::string> clientIds;
    int signIns = 0;
    int tokenRequests = 0;
  };

  explicit GoogleIdStandIn(EventQueue& queue);
  GoogleIdStandIn(EventQueue& queue, Script script);

  // Registers the extension with the extension host under kId (replacing
  // any).
  static std::shared_ptr<GoogleIdStandIn> install(EventQueue& queue);
  static std::shared_ptr<GoogleIdStandIn> install(EventQueue& queue, Script script);

  // A new context; the host's factory calls it.
  std::shared_ptr<ScriptedExtensionContext> open(const std::string& type);
  // Raises a status on every context still open, as the extension does by
  // itself.
  void raise(const std::string& code, const std::string& level = "");

  Script script;
  Asked asked;
  bool signedIn = false;

 private:
  ExtensionValue onCall(ScriptedExtensionContext& context, const std::string& function,
                        const std::vector<ExtensionValue>& arguments);

  EventQueue& queue_;
  std::vector<std::weak_ptr<ScriptedExtensionContext>> contexts_;
};

}  // namespace platform::extension
