#include "vavuzav/config/ConfigStaticInit.hpp"

#include "vavuzav/AppInfo.hpp"
#include "vavuzav/DevSwitcher.hpp"
#include "vavuzav/common/math/MathCompat.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeConstants.hpp"
#include "vavuzav/config/DevConfigTools.hpp"
#include "vavuzav/config/DevConfig_staging.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/ApiServerKindTools.hpp"
#include "vavuzav/config/setting/Settings.hpp"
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
  DevConfigTools::initStatic();
  kind::ApiServerKindTools::initStatic();
  done = true;
}

}  // namespace vavuzav::config
