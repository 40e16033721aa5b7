#pragma once
// The release build for the publisher's channel: the release API host over
// HTTPS (setting "release_api_host"), with the build's version path.
#include <string_view>

#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::config::tovix {

class DevConfig_patch : public core::DevConfig {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.tovix.DevConfig_patch";
  DevConfig_patch();
};

}  // namespace vavuzav::config::tovix
