/*
 * Overrides fields after the DevConfig_develop constructor has run. The address is taken from the
 * settings in force at construction, so load() must come first.
 */
#include "vavuzav/config/tovix/DevConfig_custom.hpp"

#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::config::tovix {

DevConfig_custom::DevConfig_custom() {
  apiServer = kind::ApiServerKind::Custom{
      "http", setting::Settings::current().text(setting::SettingKey::PrivateNetworkAddress)};
  apiBranch = lang::None;
  assetDirectories = {"production"};
  publishTarget = kind::PublishTargetKind::Dev{};
  publishPlatform = kind::PublishPlatformKind::Android{};
  sdkDummy = true;
}

}  // namespace vavuzav::config::tovix
