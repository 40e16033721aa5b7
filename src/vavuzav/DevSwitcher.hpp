#pragma once
// Names the one configuration class of this build. The build option
// VZ_CONFIG_VARIANT chooses it (cmake/ConfigVariant.cmake generates
// buildVariant()); initStatic copies it into CONFIG_LOCAL, from which the
// entry point makes the configuration at every start of the composition
// root.
#include <string_view>

#include "vavuzav/config/core/DevConfigClass.hpp"

namespace vavuzav {

class DevSwitcher {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.DevSwitcher";

  static inline config::core::DevConfigClass CONFIG_LOCAL;
  static void initStatic();

  // The class the build names.
  static config::core::DevConfigClass buildVariant();
};

}  // namespace vavuzav
