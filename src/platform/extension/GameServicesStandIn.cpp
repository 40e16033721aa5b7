/*
 * Answers a fixed set of native functions from a script and counts what was asked. The registered
 * factory opens contexts, and each context sends every function name to one dispatcher, which
 * reads the script, updates the counts and raises statuses on the calling context. The script is
 * read at each call, so a change made after installation shows in the next answer.
 */
#include "platform/extension/GameServicesStandIn.hpp"

#include <utility>

#include "platform/extension/ExtensionHost.hpp"

namespace platform::extension {

namespace {

// Only names listed here are wired to a context, so a new branch in onCall also needs its name
// added here.
constexpr const char* kFunctions[] = {
    "initialize", "isSupported",      "isServiceSupported", "signIn",          "getSignInFailureMessage",
    "register",   "getCurrentPlayer", "loadAchievements",   "getAchievements", "unlockAchievement"};

}  // namespace

GameServicesStandIn::GameServicesStandIn(EventQueue& queue) : GameServicesStandIn(queue, Script{}) {}

GameServicesStandIn::GameServicesStandIn(EventQueue& queue, Script s) : script(std::move(s)), queue_(queue) {}

std::shared_ptr<GameServicesStandIn> GameServicesStandIn::install(EventQueue& queue) {
  return install(queue, Script{});
}

std::shared_ptr<GameServicesStandIn> GameServicesStandIn::install(EventQueue& queue, Script script) {
  auto kit = std::make_shared<GameServicesStandIn>(queue, std::move(script));
  // The factory holds the kit strongly, so the kit lives at least as long as its registration. It
  // also has to be owned by a shared_ptr for weak_from_this in open to work.
  ExtensionHost::registerExtension(kId, [kit](const std::string& type) { return kit->open(type); });
  return kit;
}

std::shared_ptr<ScriptedExtensionContext> GameServicesStandIn::open(const std::string& type) {
  auto c = std::make_shared<ScriptedExtensionContext>(kId, type, queue_);
  // The context owns its script; the answers refer back to it and to the
  // kit weakly, so neither keeps the other.
  std::weak_ptr<GameServicesStandIn> kit = weak_from_this();
  std::weak_ptr<ScriptedExtensionContext> context = c;
  for (const char* function : kFunctions) {
    // Capturing the bare name pointer is enough, as it points to a string literal.
    c->answerWith(function, [kit, context, function](const std::vector<ExtensionValue>& arguments) {
      const auto self = kit.lock();
      const auto on = context.lock();
      // A call that arrives after the kit is gone answers none.
      if (!self || !on) return ExtensionValue{};
      return self->onCall(*on, function, arguments);
    });
  }
  // Held weakly, so the list does not keep contexts alive; raise passes over those that have gone.
  contexts_.push_back(c);
  return c;
}

void GameServicesStandIn::raise(const std::string& code, const std::string& level) {
  for (const auto& weak : contexts_) {
    if (const auto c = weak.lock(); c && !c->disposed()) c->raiseStatus(code, level);
  }
}

ExtensionValue GameServicesStandIn::onCall(ScriptedExtensionContext& context, const std::string& function,
                                           const std::vector<ExtensionValue>& arguments) {
  // Handled before the availability test, so "initialized" is raised even by an unavailable kit.
  if (function == "initialize") {
    ++asked.initializations;
    context.raiseStatus("initialized", "");
    return {};
  }
  // From here on an unavailable kit answers none, which asBoolean reads as false, and calls are
  // not counted.
  if (!script.available) return {};
  if (function == "isSupported") return ExtensionValue::boolean(true);
  if (function == "isServiceSupported") {
    // An argument that is not a text reads as "", so it does not match the service name.
    const bool known = !arguments.empty() && arguments[0].asText() == kGooglePlayGames;
    return ExtensionValue::boolean(known && script.googlePlayGames);
  }
  if (function == "signIn") {
    ++asked.signIns;
    // The call itself answers none either way; the outcome comes only as a status. With Silent
    // neither line applies and the caller hears nothing.
    if (script.signIn == Answer::Succeed) context.raiseStatus("signInSucceeded", "");
    if (script.signIn == Answer::Fail) context.raiseStatus("signInFailed", script.signInFailureType);
    return {};
  }
  if (function == "getSignInFailureMessage") return ExtensionValue::text(script.signInFailureMessage);
  if (function == "register") {
    ++asked.registrations;
    return {};
  }
  if (function == "getCurrentPlayer") {
    // No player gives none rather than a record with an empty id.
    if (!script.currentPlayerId) return {};
    return ExtensionValue::record({{"id", ExtensionValue::text(*script.currentPlayerId)}});
  }
  if (function == "loadAchievements") {
    ++asked.loads;
    if (script.load == Answer::Succeed) context.raiseStatus("achievementsLoaded", "");
    if (script.load == Answer::Fail) context.raiseStatus("achievementsError", script.loadErrorType);
    return {};
  }
  if (function == "getAchievements") {
    std::vector<ExtensionValue> items;
    // The order of the script is kept: achievements "a" with state 0 and "b" with state 2 give two
    // records in that order.
    for (const auto& a : script.achievements) {
      items.push_back(
          ExtensionValue::record({{"id", ExtensionValue::text(a.id)}, {"state", ExtensionValue::number(a.state)}}));
    }
    return ExtensionValue::list(std::move(items));
  }
  if (function == "unlockAchievement") {
    // A call without an argument is noted as an empty text, so the length of reported equals the
    // number of calls made while available.
    asked.reported.push_back(arguments.empty() ? std::string() : arguments[0].asText());
    return {};
  }
  return {};
}

}  // namespace platform::extension
