#pragma once
// A server on a private network over plain HTTP (setting
// "private_network_address"), with the dummy publisher channel: making one
// sets the process-wide sdkDummy until the process ends.
#include <string_view>

#include "vavuzav/config/core/DevConfig_develop.hpp"

namespace vavuzav::config::tovix {

class DevConfig_custom : public core::DevConfig_develop {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.tovix.DevConfig_custom";
  DevConfig_custom();
};

}  // namespace vavuzav::config::tovix
