/*
 * Builds the button records in two guarded stages, defaults first and presets second, each stage
 * with its own flag.
 */
#include "vavuzav/staticinit/ButtonConstants.hpp"

#include "vavuzav/scene/debug/buttonTest/TestButtonBaseConfig.hpp"
#include "vavuzav/scene/debug/buttonTest/TestButtonContentsConfig.hpp"
#include "vavuzav/ui/component/button/config/ButtonConfigs.hpp"
#include "vavuzav/ui/component/button/config/preset/ButtonBackgroundDefaultConfigs.hpp"
#include "vavuzav/ui/component/button/config/preset/ButtonContentDefaultConfigs.hpp"

namespace vavuzav::staticinit {

void initButtonDefaults() {
  static bool initialised = false;
  if (initialised) return;
  initialised = true;
  ui::component::button::config::preset::ButtonBackgroundDefaultConfigs::initStatic();
  // Comes after the default backgrounds, which these test records build on; the contents below are
  // paired the same way.
  scene::debug::buttonTest::TestButtonBaseConfig::initStatic();
  ui::component::button::config::preset::ButtonContentDefaultConfigs::initStatic();
  scene::debug::buttonTest::TestButtonContentsConfig::initStatic();
}

void initButtonPresets() {
  static bool initialised = false;
  if (initialised) return;
  initialised = true;
  // Does not run initButtonDefaults itself, so the caller must have done that first.
  ui::component::button::config::ButtonConfigs::initStatic();
}

}  // namespace vavuzav::staticinit
