#pragma once
// What both plugins share: the context of one type of the extension, the
// device's platform and the call rule. On a device that is neither iOS nor
// Android nothing native is called: the call writes "Platform {0} is not
// supported." with the manufacturer text and answers none.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/halvern/LumoraANE/Platform.hpp"
#include "platform/extension/ExtensionContext.hpp"
#include "platform/runtime/ApplicationEvents.hpp"

namespace jp::halvern::LumoraANE {

class LumoPluginCore {
 public:
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.LumoPluginCore";
  static constexpr std::string_view kExtensionId = "jp.halvern.LumoraANE";
  // The plain log line of the plugins (not the tagged logger).
  using Trace = std::function<void(const std::string& line)>;

  // Opens the context of `type` and writes "LumoPlugin is running on {0}.".
  LumoPluginCore(std::string_view type, const platform::runtime::ApplicationEvents& runtime, Trace trace);

  platform::extension::ExtensionValue call(std::string_view function,
                                           std::vector<platform::extension::ExtensionValue> arguments = {});
  const Platform& device() const noexcept { return platform_; }
  // Null on a device without the extension, and after dispose.
  const std::shared_ptr<platform::extension::ExtensionContext>& context() const noexcept { return context_; }
  void trace(const std::string& line) const;
  void dispose();

 private:
  Platform platform_;
  Trace trace_;
  std::shared_ptr<platform::extension::ExtensionContext> context_;
};

}  // namespace jp::halvern::LumoraANE
