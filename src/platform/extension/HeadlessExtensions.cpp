#include "platform/extension/HeadlessExtensions.hpp"

#include <memory>
#include <utility>

#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"

namespace platform::extension {

namespace {

std::shared_ptr<ScriptedExtensionContext> context(const char* id, const std::string& type, EventQueue& queue) {
  return std::make_shared<ScriptedExtensionContext>(id, type, queue);
}

}  // namespace

void HeadlessExtensions::install(EventQueue& queue, Options options) {
  ExtensionHost::registerExtension(kGetBuild, [&queue, options](const std::string& type) {
    auto c = context(kGetBuild, type, queue);
    c->answer("getModel", ExtensionValue::text(options.model));
    c->answer("getVersionRelease", ExtensionValue::text(options.release));
    return c;
  });
  ExtensionHost::registerExtension(kVendorCore, [&queue](const std::string& type) {
    return context(kVendorCore, type, queue);
  });
  ExtensionHost::registerExtension(kVendorBattery, [&queue, options](const std::string& type) {
    auto c = context(kVendorBattery, type, queue);
    c->answer("isSupported", ExtensionValue::boolean(true));
    c->answer("getBatteryLevel", ExtensionValue::number(options.batteryPercent));
    c->answer("getBatteryState", ExtensionValue::number(options.batteryState));
    // The context owns its script; the report refers back to it weakly.
    std::weak_ptr<ScriptedExtensionContext> weak = c;
    c->answerWith("getBatteryInfo", [weak](const std::vector<ExtensionValue>&) {
      if (auto self = weak.lock()) self->raiseStatus(kBatteryInfoStatus, "");
      return ExtensionValue{};
    });
    return c;
  });
  ExtensionHost::registerExtension(kVendorGameServices, [&queue](const std::string& type) {
    auto c = context(kVendorGameServices, type, queue);
    c->answer("isSupported", ExtensionValue::boolean(false));
    return c;
  });
}

}  // namespace platform::extension
