#pragma once
// Running on a desktop machine without a display against the fake server
// inside the client: the offline developer variant. Its view is the
// configured drawing view, whose stand-in on this machine draws nothing
// and keeps the loaded groups' view assets (the headless view, which keeps
// nothing, is chosen by no variant). The embedded default of this
// project's builds (scripts/run).
#include <string_view>

#include "vavuzav/config/core/DevConfig_individual.hpp"

namespace vavuzav::config::desktop {

class DevConfig_headless : public core::DevConfig_individual {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.desktop.DevConfig_headless";
  DevConfig_headless();
};

}  // namespace vavuzav::config::desktop
