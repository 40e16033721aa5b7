/*
 * Points the client at the staging server. initStatic must run before an object is made, because
 * the constructor builds apiServer from the two static strings, which are empty until then.
 */
#include "vavuzav/config/DevConfig_staging.hpp"

#include "vavuzav/config/setting/Settings.hpp"

namespace vavuzav::config {

void DevConfig_staging::initStatic() {
  const auto& settings = setting::Settings::current();
  SERVER_BASE_PATH = settings.text(setting::SettingKey::StagingApiBase);
  AKAMIZED_SERVER_PATH = settings.text(setting::SettingKey::StagingCdnBase);
}

DevConfig_staging::DevConfig_staging() {
  apiServer = kind::ApiServerKind::Staging{SERVER_BASE_PATH, AKAMIZED_SERVER_PATH};
  // Replaces the inherited mode 0 and keeps the real push section, which none would make inert.
  lumoraMode = lang::Some(lang::Int{1});
  lumoraPushMode = context::lumora::LumoraPushMode::SandboxJp{};
}

}  // namespace vavuzav::config
