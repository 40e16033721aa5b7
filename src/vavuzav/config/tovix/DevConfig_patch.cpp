/*
 * Assigns three fields over what the DevConfig constructor left; the host is read at construction,
 * after load().
 */
#include "vavuzav/config/tovix/DevConfig_patch.hpp"

#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::config::tovix {

DevConfig_patch::DevConfig_patch() {
  apiServer = kind::ApiServerKind::Custom{
      "https", setting::Settings::current().text(setting::SettingKey::ReleaseApiHost)};
  showBuildDate = true;
  publishPlatform = kind::PublishPlatformKind::Channel{};
}

}  // namespace vavuzav::config::tovix
