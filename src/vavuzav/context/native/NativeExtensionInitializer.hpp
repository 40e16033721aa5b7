#pragma once
// The one start of the vendor's core and game-services extensions in a
// process, before anything uses them: the entry runs it after the log sink
// is installed and before the configuration is built. An error of an
// extension leaves it uninitialised and goes on to the caller.
#include <memory>
#include <string_view>

#include "platform/extension/ExtensionContext.hpp"

namespace vavuzav::context::native {

class NativeExtensionInitializer {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.native.NativeExtensionInitializer";

  static NativeExtensionInitializer& get_instance();
  void execute();
  bool initialized() const noexcept { return initialized_; }
  // The process's contexts (null before execute, or on a device without
  // the extension).
  const std::shared_ptr<platform::extension::ExtensionContext>& core() const noexcept { return core_; }
  const std::shared_ptr<platform::extension::ExtensionContext>& gameServices() const noexcept {
    return gameServices_;
  }
  // At the end of a run of the process (and between tests): uninitialised
  // again, the contexts dropped.
  void reset();

 private:
  NativeExtensionInitializer() = default;

  bool initialized_ = false;
  std::shared_ptr<platform::extension::ExtensionContext> core_;
  std::shared_ptr<platform::extension::ExtensionContext> gameServices_;
};

}  // namespace vavuzav::context::native
