#pragma once
// The extensions this machine's headless runtime offers in place of a
// phone's: the device-build extension (model and release as given, taken
// from the machine's settings by the client) and the vendor's core,
// battery and game-services extensions (the battery supported, its level
// and state as given; game services unavailable). Every other extension
// id stays unavailable. Statuses go to the given queue.
#include <string>

#include "platform/EventQueue.hpp"

namespace platform::extension {

struct HeadlessExtensions {
  static constexpr const char* kGetBuild = "vavuzav.ane.getbuild";
  static constexpr const char* kVendorCore = "vendor.core";
  static constexpr const char* kVendorBattery = "vendor.battery";
  static constexpr const char* kVendorGameServices = "vendor.gameServices";
  // The battery's report status, whose level and state the battery
  // context answers when asked ("getBatteryLevel" in percent,
  // "getBatteryState").
  static constexpr const char* kBatteryInfoStatus = "batteryInfo";

  struct Options {
    std::string model = "Headless";
    std::string release = "1.0";
    double batteryPercent = 100;
    double batteryState = 1;
  };

  static void install(EventQueue& queue, Options options);
};

}  // namespace platform::extension
