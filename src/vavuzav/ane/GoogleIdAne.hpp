#pragma once
// The wrapper of the platform account sign-in extension: sign-in and ID
// token requests by native function name, and the extension's statuses as
// GoogleIdEvents ("signInSuccess", "signInError" with the status code asked
// of the extension when it arrives, "getIdTokenSuccess" carrying the
// token, "getIdTokenError"; any other status is ignored), dispatched to
// the listeners of their type inside the status. Without the extension
// there is nothing to wrap: construction fails with lang::TextError naming
// it, and the caller decides.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "platform/extension/ExtensionContext.hpp"
#include "vavuzav/ane/GoogleIdEvent.hpp"

namespace vavuzav::ane {

class GoogleIdAne {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.ane.GoogleIdAne";
  using Listener = std::function<void(const GoogleIdEvent&)>;

  GoogleIdAne();
  ~GoogleIdAne();
  GoogleIdAne(const GoogleIdAne&) = delete;
  GoogleIdAne& operator=(const GoogleIdAne&) = delete;

  void initialize(const std::string& clientId);
  void signIn();
  bool isSignIn();
  lang::Int getSignInStatusCode();
  void getIdToken();
  void dispose();

  std::uint64_t addEventListener(std::string_view type, Listener listener);
  void removeEventListener(std::uint64_t id);

 private:
  void onStatus(const platform::extension::StatusEvent& status);
  void dispatch(const GoogleIdEvent& event);

  std::shared_ptr<platform::extension::ExtensionContext> context_;
  std::uint64_t statusListener_ = 0;
  std::map<std::uint64_t, std::pair<std::string, Listener>> listeners_;
  std::uint64_t nextListener_ = 1;
};

}  // namespace vavuzav::ane
