#pragma once
// The staging server variant.
#include <string>
#include <string_view>

#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::config {

class DevConfig_staging : public core::DevConfig {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.DevConfig_staging";

  // The staging API base and CDN addresses (secure-scheme web addresses),
  // from the settings "staging_api_base" and "staging_cdn_base".
  static inline std::string SERVER_BASE_PATH;
  static inline std::string AKAMIZED_SERVER_PATH;
  static void initStatic();

  DevConfig_staging();
};

}  // namespace vavuzav::config
