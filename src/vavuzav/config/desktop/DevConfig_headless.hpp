#pragma once
// Running on a desktop machine without a display against the fake server
// inside the client: the offline developer variant with the headless view.
// The embedded default of this project's builds (scripts/run).
#include <string_view>

#include "vavuzav/config/core/DevConfig_individual.hpp"

namespace vavuzav::config::desktop {

class DevConfig_headless : public core::DevConfig_individual {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.desktop.DevConfig_headless";
  DevConfig_headless();
};

}  // namespace vavuzav::config::desktop
