/*
 * Copies the build's configuration class into CONFIG_LOCAL, default-initialised until then.
 */
#include "vavuzav/DevSwitcher.hpp"

namespace vavuzav {

void DevSwitcher::initStatic() { CONFIG_LOCAL = buildVariant(); }

}  // namespace vavuzav
