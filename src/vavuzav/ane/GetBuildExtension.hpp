#pragma once
// The factory of the game's own extension "vavuzav.ane.getbuild": the device model and system release.
#include <memory>
#include <string_view>

#include "platform/extension/ExtensionContext.hpp"

namespace vavuzav::ane {

struct GetBuildExtension {
  static constexpr std::string_view kTypeName = "vavuzav.ane.GetBuildExtension";
  static constexpr std::string_view kExtensionId = "vavuzav.ane.getbuild";
  // A new context with an empty type; null when the device lacks the
  // extension.
  static std::shared_ptr<platform::extension::ExtensionContext> create();
};

}  // namespace vavuzav::ane
