#include "vavuzav/config/desktop/DevConfig_headless.hpp"

namespace vavuzav::config::desktop {

DevConfig_headless::DevConfig_headless() { view = kind::ViewKind::EmptyView{}; }

}  // namespace vavuzav::config::desktop
