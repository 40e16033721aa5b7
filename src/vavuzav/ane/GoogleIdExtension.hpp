#pragma once
// The factory of the game's own extension "vavuzav.ane.googleId": the platform account sign-in with ID tokens.
#include <memory>
#include <string_view>

#include "platform/extension/ExtensionContext.hpp"

namespace vavuzav::ane {

struct GoogleIdExtension {
  static constexpr std::string_view kTypeName = "vavuzav.ane.GoogleIdExtension";
  static constexpr std::string_view kExtensionId = "vavuzav.ane.googleId";
  // A new context with an empty type; null when the device lacks the
  // extension.
  static std::shared_ptr<platform::extension::ExtensionContext> create();
};

}  // namespace vavuzav::ane
