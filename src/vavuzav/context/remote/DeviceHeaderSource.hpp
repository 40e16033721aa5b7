#pragma once
// What the device headers of a request are read from: the device-build
// extension (model and operating-system release) and the publisher SDK
// (whether it started, and its device information as JSON text with the
// fields imei, mac, oaid and androidId). The shell hands in the real one;
// NoDeviceHeaderSource answers as a device without either.
#include <string>

namespace vavuzav::context::remote {

class DeviceHeaderSource {
 public:
  // What the extension answers when it is unavailable.
  static constexpr const char* kNoModel = "NONE_MODEL";
  static constexpr const char* kNoVersionRelease = "NONE_VERSION_RELEASE";

  virtual ~DeviceHeaderSource() = default;
  virtual std::string getModel() = 0;
  virtual std::string getVersionRelease() = 0;
  virtual bool isSdkInited() = 0;
  // Asked with the argument "1" for the device headers.
  virtual std::string getSdkDeviceInfo(const std::string& argument) = 0;
};

class NoDeviceHeaderSource final : public DeviceHeaderSource {
 public:
  std::string getModel() override { return kNoModel; }
  std::string getVersionRelease() override { return kNoVersionRelease; }
  bool isSdkInited() override { return false; }
  std::string getSdkDeviceInfo(const std::string&) override { return {}; }
};

}  // namespace vavuzav::context::remote
