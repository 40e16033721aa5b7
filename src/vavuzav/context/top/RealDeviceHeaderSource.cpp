/*
 * Answers the device header questions by asking the build extension and the SDK wrapper afresh
 * each time, caching nothing.
 */
#include "vavuzav/context/top/RealDeviceHeaderSource.hpp"

#include "com/tovax/kestrunaar/KestrunSDKExtension.hpp"
#include "vavuzav/ane/GetBuild.hpp"

namespace vavuzav::context::top {

using com::tovax::kestrunaar::KestrunSDKExtension;

std::string RealDeviceHeaderSource::getModel() { return ane::GetBuild().getModel(); }

std::string RealDeviceHeaderSource::getVersionRelease() { return ane::GetBuild().getVersionRelease(); }

bool RealDeviceHeaderSource::isSdkInited() {
  const auto* sdk = KestrunSDKExtension::existingInstance();
  // A missing wrapper counts as not initialised, so callers need no check of their own.
  return sdk != nullptr && sdk->isInited();
}

std::string RealDeviceHeaderSource::getSdkDeviceInfo(const std::string& argument) {
  auto* sdk = KestrunSDKExtension::existingInstance();
  if (sdk == nullptr) return {};
  const auto info = sdk->getDeviceInfo(argument);
  // No wrapper and no information both come out as "", so the caller cannot tell them apart.
  return info.isSome() ? info.get() : std::string();
}

}  // namespace vavuzav::context::top
