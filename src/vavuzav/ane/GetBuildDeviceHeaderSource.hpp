#pragma once
// The device headers the top object hands the server client: model and
// release from the build-information extension (a new GetBuild at each
// ask); the publisher SDK's half answers as an SDK not started.
#include <string>
#include <string_view>

#include "vavuzav/context/remote/DeviceHeaderSource.hpp"

namespace vavuzav::ane {

class GetBuildDeviceHeaderSource final : public context::remote::DeviceHeaderSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.ane.GetBuildDeviceHeaderSource";
  std::string getModel() override;
  std::string getVersionRelease() override;
  bool isSdkInited() override { return false; }
  std::string getSdkDeviceInfo(const std::string&) override { return {}; }
};

}  // namespace vavuzav::ane
