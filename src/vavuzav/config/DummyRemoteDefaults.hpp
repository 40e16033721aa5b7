#pragma once
// The fake server's settings that the offline developer configuration
// selects: made once at start-up, in every build, and shared by every
// configuration that takes them. (The developer toolbox that hands them on
// builds logic states, so it lives above the configuration; the
// configuration variants read them here.)
#include <memory>
#include <string_view>

#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"

namespace vavuzav::config {

class DummyRemoteDefaults {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.DummyRemoteDefaults";

  // The numeric loopback address, port 9090; made by initStatic.
  static inline std::shared_ptr<context::remote::dummy::DummyRemoteConfig> dummyRemoteConfig;
  static void initStatic();
};

}  // namespace vavuzav::config
