/*
 * Plays the account sign-in extension from a script. A call on a context runs through the answer
 * bound in open to onCall, which notes the request in asked, consults script and raises the
 * outcome as a status on the calling context. The script, the record and signedIn belong to the
 * extension, so its contexts share one sign-in state. The object must be held by a shared_ptr:
 * otherwise the weak reference taken in open is empty and the contexts answer none.
 */
#include "platform/extension/GoogleIdStandIn.hpp"

#include <utility>

#include "platform/extension/ExtensionHost.hpp"

namespace platform::extension {

namespace {

constexpr const char* kGoogleIdFunctions[] = {"initialize", "signIn", "isSignIn", "getSignInStatusCode", "getIdToken"};

}  // namespace

GoogleIdStandIn::GoogleIdStandIn(EventQueue& queue) : GoogleIdStandIn(queue, Script{}) {}

GoogleIdStandIn::GoogleIdStandIn(EventQueue& queue, Script s) : script(std::move(s)), queue_(queue) {}

std::shared_ptr<GoogleIdStandIn> GoogleIdStandIn::install(EventQueue& queue) { return install(queue, Script{}); }

std::shared_ptr<GoogleIdStandIn> GoogleIdStandIn::install(EventQueue& queue, Script script) {
  auto extension = std::make_shared<GoogleIdStandIn>(queue, std::move(script));
  // The factory's copy of the pointer keeps the extension alive while the host holds the factory,
  // even if the caller drops the returned one.
  ExtensionHost::registerExtension(kId, [extension](const std::string& type) { return extension->open(type); });
  return extension;
}

std::shared_ptr<ScriptedExtensionContext> GoogleIdStandIn::open(const std::string& type) {
  auto c = std::make_shared<ScriptedExtensionContext>(kId, type, queue_);
  // The context owns its script; the answers refer back to it and to the
  // extension weakly, so neither keeps the other.
  std::weak_ptr<GoogleIdStandIn> extension = weak_from_this();
  std::weak_ptr<ScriptedExtensionContext> context = c;
  for (const char* function : kGoogleIdFunctions) {
    c->answerWith(function, [extension, context, function](const std::vector<ExtensionValue>& arguments) {
      const auto self = extension.lock();
      const auto on = context.lock();
      if (!self || !on) return ExtensionValue{};
      return self->onCall(*on, function, arguments);
    });
  }
  contexts_.push_back(c);
  return c;
}

void GoogleIdStandIn::raise(const std::string& code, const std::string& level) {
  // An expired entry stays in the list and is passed over here.
  for (const auto& weak : contexts_) {
    if (const auto c = weak.lock(); c && !c->disposed()) c->raiseStatus(code, level);
  }
}

ExtensionValue GoogleIdStandIn::onCall(ScriptedExtensionContext& context, const std::string& function,
                                       const std::vector<ExtensionValue>& arguments) {
  if (function == "initialize") {
    asked.clientIds.push_back(arguments.empty() ? std::string() : arguments[0].asText());
    return {};
  }
  if (function == "signIn") {
    ++asked.signIns;
    // The script is read at call time, so a test may change it between calls. Silent matches
    // neither branch: the request is counted and no status follows.
    if (script.signIn == Answer::Succeed) {
      signedIn = true;
      context.raiseStatus("signInSuccess", "");
    }
    if (script.signIn == Answer::Fail) context.raiseStatus("signInError", script.signInErrorMessage);
    return {};
  }
  if (function == "isSignIn") return ExtensionValue::boolean(signedIn);
  if (function == "getSignInStatusCode") return ExtensionValue::number(script.signInStatusCode);
  if (function == "getIdToken") {
    ++asked.tokenRequests;
    if (script.idToken == Answer::Succeed) context.raiseStatus("getIdTokenSuccess", script.token.reveal());
    if (script.idToken == Answer::Fail) context.raiseStatus("getIdTokenError", script.idTokenErrorMessage);
    return {};
  }
  return {};
}

}  // namespace platform::extension
