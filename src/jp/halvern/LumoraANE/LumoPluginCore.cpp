/*
 * Opens one extension context and passes calls to it, answering with an empty value when the
 * platform is unsupported or there is no context.
 */
#include "jp/halvern/LumoraANE/LumoPluginCore.hpp"

#include <utility>

#include "platform/extension/ExtensionHost.hpp"

namespace jp::halvern::LumoraANE {

LumoPluginCore::LumoPluginCore(std::string_view type, const platform::runtime::ApplicationEvents& runtime,
                               Trace trace)
    : platform_(Platform::of(runtime.manufacturer())),
      trace_(std::move(trace)),
      context_(platform::extension::ExtensionHost::create(kExtensionId, type)) {
  // `this->` is needed: the parameter of the same name hides the method and has already been moved
  // from.
  this->trace(std::string("LumoPlugin is running on ") + (platform_.supported ? "iOS or Android" : "Unsupported Device") +
              ".");
}

platform::extension::ExtensionValue LumoPluginCore::call(std::string_view function,
                                                         std::vector<platform::extension::ExtensionValue> arguments) {
  if (!platform_.supported) {
    trace("Platform " + platform_.manufacturer + " is not supported.");
    return {};
  }
  // A device that lacks the extension has nothing to answer.
  if (!context_) return {};
  return context_->call(function, std::move(arguments));
}

void LumoPluginCore::trace(const std::string& line) const {
  if (trace_) trace_(line);
}

void LumoPluginCore::dispose() {
  if (context_) context_->dispose();
  // Dropping the pointer makes later calls answer empty and a second dispose do nothing; holders
  // of a copied pointer keep a disposed context.
  context_.reset();
}

}  // namespace jp::halvern::LumoraANE
