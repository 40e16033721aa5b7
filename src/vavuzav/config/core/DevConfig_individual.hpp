#pragma once
// Offline work against the fake server inside the client: the dummy server
// client, socket and payment, JSON bodies, no push, broadcasting off and
// posting links to the loopback host.
#include <string_view>

#include "vavuzav/config/core/DevConfig_develop.hpp"

namespace vavuzav::config::core {

class DevConfig_individual : public DevConfig_develop {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.core.DevConfig_individual";
  DevConfig_individual();
};

}  // namespace vavuzav::config::core
