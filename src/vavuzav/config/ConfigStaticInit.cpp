#include "vavuzav/config/ConfigStaticInit.hpp"

#include <cstdio>

#include "vavuzav/AppInfo.hpp"
#include "vavuzav/DevSwitcher.hpp"
#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeConstants.hpp"
#include "vavuzav/config/DevConfig_staging.hpp"
#include "vavuzav/config/DummyRemoteDefaults.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/ApiServerKindTools.hpp"
#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/config/setting/SettingsError.hpp"
#include "vavuzav/online/socket/SocketConfig.hpp"

namespace vavuzav::config {

namespace {
bool done = false;
}

void runConfigStaticInit() {
  if (done) return;
  common::math::MathCompat::initStatic();
  // The machine's settings, read before any constant that takes one.
  setting::Settings::load();
  // Build information, configuration and the build's variant.
  AppInfo::initStatic();
  core::DevConfig::initStatic();
  DevConfig_staging::initStatic();
  DevSwitcher::initStatic();
  // Calendar constants: the server zone and the daily reset.
  common::time::AppTime::initStatic();
  common::time::TimeConstants::initStatic();
  // Socket endpoint and server configuration.
  online::socket::SocketConfig::initStatic();
  DummyRemoteDefaults::initStatic();
  kind::ApiServerKindTools::initStatic();
  done = true;
}

bool runConfigStaticInitOrReport(std::string_view program) {
  try {
    runConfigStaticInit();
    return true;
  } catch (const setting::SettingsError& e) {
    reportSettingsError(program, e);
    return false;
  }
}

void reportSettingsError(std::string_view program, const std::exception& e) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), e.what());
}

}  // namespace vavuzav::config
