#pragma once
// The factory of the game's own extension "vavuzav.vibration": the vibration extension.
#include <memory>
#include <string_view>

#include "platform/extension/ExtensionContext.hpp"

namespace vavuzav::ane {

struct VibrationExtension {
  static constexpr std::string_view kTypeName = "vavuzav.ane.VibrationExtension";
  static constexpr std::string_view kExtensionId = "vavuzav.vibration";
  // A new context with an empty type; null when the device lacks the
  // extension.
  static std::shared_ptr<platform::extension::ExtensionContext> create();
};

}  // namespace vavuzav::ane
