#pragma once
// The device headers of the server client on a device: model and release
// from the build-information extension (a new GetBuild at each ask), and
// the publisher SDK's half through its one wrapper: started once the SDK
// has answered its initialisation, and its device information ("" when
// the SDK gives none). Asking never makes the wrapper: before the login
// channel starts the SDK there is no wrapper, so the SDK is not started.
#include <string>
#include <string_view>

#include "vavuzav/context/remote/DeviceHeaderSource.hpp"

namespace vavuzav::context::top {

class RealDeviceHeaderSource final : public remote::DeviceHeaderSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.top.RealDeviceHeaderSource";
  std::string getModel() override;
  std::string getVersionRelease() override;
  bool isSdkInited() override;
  std::string getSdkDeviceInfo(const std::string& argument) override;
};

}  // namespace vavuzav::context::top
