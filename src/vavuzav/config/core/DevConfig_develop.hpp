#pragma once
// Development against the development server ("Sandbox") and its branch.
#include <string_view>

#include "vavuzav/config/DevConfig_staging.hpp"

namespace vavuzav::config::core {

class DevConfig_develop : public DevConfig_staging {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.core.DevConfig_develop";
  DevConfig_develop();
};

}  // namespace vavuzav::config::core
