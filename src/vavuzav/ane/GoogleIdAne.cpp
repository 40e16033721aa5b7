/*
 * Passes sign-in requests to the native extension and turns its status reports into typed events
 * for registered listeners. Requests return without their outcome, which arrives later through
 * onStatus and dispatch. The request methods use the context unchecked, so none may be called
 * after dispose.
 */
#include "vavuzav/ane/GoogleIdAne.hpp"

#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/ane/GoogleIdExtension.hpp"

namespace vavuzav::ane {

using platform::extension::ExtensionValue;

GoogleIdAne::GoogleIdAne() : context_(GoogleIdExtension::create()) {
  if (!context_) throw lang::TextError("extCtx is null: " + std::string(GoogleIdExtension::kExtensionId));
  // The callback holds a bare this, so dispose, which the destructor also calls, must remove it
  // before the object goes.
  statusListener_ = context_->addStatusListener([this](const platform::extension::StatusEvent& s) { onStatus(s); });
}

GoogleIdAne::~GoogleIdAne() { dispose(); }

void GoogleIdAne::initialize(const std::string& clientId) {
  context_->call("initialize", {ExtensionValue::text(clientId)});
}
void GoogleIdAne::signIn() { context_->call("signIn"); }
bool GoogleIdAne::isSignIn() { return context_->call("isSignIn").asBoolean(); }
lang::Int GoogleIdAne::getSignInStatusCode() { return lang::toInt(context_->call("getSignInStatusCode").asNumber()); }
void GoogleIdAne::getIdToken() { context_->call("getIdToken"); }

// A second call finds no context and does nothing, so an explicit dispose before destruction is
// fine.
void GoogleIdAne::dispose() {
  if (!context_) return;
  context_->removeStatusListener(statusListener_);
  context_->dispose();
  context_.reset();
}

// Ids count up from 1 and are not reused; as the map is ordered by id, listeners are called in the
// order they were added.
std::uint64_t GoogleIdAne::addEventListener(std::string_view type, Listener listener) {
  const std::uint64_t id = nextListener_++;
  listeners_.emplace(id, std::make_pair(std::string(type), std::move(listener)));
  return id;
}

void GoogleIdAne::removeEventListener(std::uint64_t id) { listeners_.erase(id); }

void GoogleIdAne::onStatus(const platform::extension::StatusEvent& status) {
  GoogleIdEvent event;
  if (status.code == "signInSuccess") {
    event.type = GoogleIdEvent::SIGN_IN_SUCCESS;
  } else if (status.code == "signInError") {
    event.type = GoogleIdEvent::SIGN_IN_ERROR;
    event.statusCode = getSignInStatusCode();
    event.message = lang::Some(status.level);
  } else if (status.code == "getIdTokenSuccess") {
    event.type = GoogleIdEvent::GET_ID_TOKEN_SUCCESS;
    event.idToken = lang::Some(lang::SecretText(status.level));
  } else if (status.code == "getIdTokenError") {
    event.type = GoogleIdEvent::GET_ID_TOKEN_ERROR;
    event.message = lang::Some(status.level);
  } else {
    return;
  }
  dispatch(event);
}

// The ids are collected first because a listener may add or remove others. One removed meanwhile
// is skipped; one added waits for the next event.
void GoogleIdAne::dispatch(const GoogleIdEvent& event) {
  std::vector<std::uint64_t> ids;
  for (const auto& [id, entry] : listeners_) {
    if (entry.first == event.type) ids.push_back(id);
  }
  for (const auto id : ids) {
    const auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    // Called through a copy, so a listener that removes itself does not destroy the function being
    // run.
    auto listener = it->second.second;
    listener(event);
  }
}

}  // namespace vavuzav::ane
