#include "vavuzav/config/desktop/DevConfig_headless.hpp"

namespace vavuzav::config::desktop {

DevConfig_headless::DevConfig_headless() = default;

}  // namespace vavuzav::config::desktop
