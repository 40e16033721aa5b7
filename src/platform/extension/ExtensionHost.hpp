#pragma once
// The device's native extensions, process-wide: an extension is available
// when a factory is registered under its id. create answers a new context
// of that id and context type, or null when the device has no such
// extension (or its factory declines the type). The headless runtime
// registers its own (HeadlessExtensions); tests register scripted ones.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/extension/ExtensionContext.hpp"

namespace platform::extension {

class ExtensionHost {
 public:
  using Factory = std::function<std::shared_ptr<ExtensionContext>(const std::string& type)>;

  static void registerExtension(std::string id, Factory factory);
  static void unregisterExtension(std::string_view id);
  // Forgets every extension (between tests, at the end of the process).
  static void clear();
  static bool isAvailable(std::string_view id);
  static std::shared_ptr<ExtensionContext> create(std::string_view id, std::string_view type);
};

}  // namespace platform::extension
