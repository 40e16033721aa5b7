#pragma once
// The extensions this machine's headless runtime offers in place of a
// phone's: the device-build extension (model and release as given, taken
// from the machine's settings by the client) and the vendor's core,
// battery and game-services extensions (the battery supported, its level
// and state as given; the game-services kit GameServicesStandIn, reporting
// itself unavailable), the account sign-in extension GoogleIdStandIn, and
// the publisher's SDK with a test account (below). Every other extension
// id stays unavailable. Statuses go to the given queue.
//
// The publisher SDK: "init" answers INITCALLBACK "true" at the next pump;
// "login" answers LOGINCALLBACK with the test account's JSON (status "1",
// the user id, the properties' game and channel type, the login token);
// "logout" and "quit" answer their callbacks; "initGetui" is followed by
// RECEIVECLIENTID with the push id; "getDeviceInfo"("1") answers the device
// id as each of the four identifiers, "Headless" as the device and the
// release as the system version; "getPropertiesValue" reads the properties
// text (key=value entries, one a line or separated by ";"; "" for a key it
// lacks). Every value comes from the machine's settings.
#include <memory>
#include <string>

#include "lang/SecretText.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/GameServicesStandIn.hpp"
#include "platform/extension/GoogleIdStandIn.hpp"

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

  static constexpr const char* kPublisherSdk = "com.tovax.kestrunaar";

  struct Options {
    std::string model = "Headless";
    std::string release = "1.0";
    double batteryPercent = 100;
    double batteryState = 1;
    std::string publisherUserId = "headless-user";
    lang::SecretText publisherLoginToken;
    lang::SecretText publisherDeviceId;
    std::string publisherPushId = "headless-push";
    std::string publisherProperties;
  };

  // The scripted models registered, which a caller may script further.
  struct Installed {
    std::shared_ptr<GameServicesStandIn> gameServices;
    std::shared_ptr<GoogleIdStandIn> googleId;
  };

  static Installed install(EventQueue& queue, Options options);
};

}  // namespace platform::extension
