#pragma once
// The commercial vendor's extensions the device sections use: its core,
// battery and game-services extensions, each opened with an empty context
// type and started with "initialize".
#include <memory>
#include <string_view>

#include "platform/extension/ExtensionContext.hpp"

namespace vavuzav::context::native {

struct VendorExtensions {
  static constexpr std::string_view kCore = "vendor.core";
  static constexpr std::string_view kBattery = "vendor.battery";
  static constexpr std::string_view kGameServices = "vendor.gameServices";
  // The battery's report; its level (percent) and state are asked of the
  // context when it arrives.
  static constexpr std::string_view kBatteryInfoStatus = "batteryInfo";

  // Opens the extension and initialises it; null when the device lacks it.
  static std::shared_ptr<platform::extension::ExtensionContext> initialize(std::string_view id);
};

}  // namespace vavuzav::context::native
