#include "platform/extension/HeadlessExtensions.hpp"

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/JsonQuoted.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/GameServicesStandIn.hpp"
#include "platform/extension/GoogleIdStandIn.hpp"
#include "platform/extension/ScriptedExtensionContext.hpp"

namespace platform::extension {

namespace {

std::shared_ptr<ScriptedExtensionContext> context(const char* id, const std::string& type, EventQueue& queue) {
  return std::make_shared<ScriptedExtensionContext>(id, type, queue);
}

std::string jsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string out = "{";
  for (const auto& [k, v] : members) {
    // Only the opening brace is there before the first member, so a length above 1 means that a
    // comma is due. No members gives "{}".
    if (out.size() > 1) out += ',';
    out += jsonQuoted(k) + ":" + jsonQuoted(v);
  }
  return out + "}";
}

// key=value entries, one a line or separated by ";"; the last of a key wins.
std::map<std::string, std::string, std::less<>> readProperties(std::string_view text) {
  std::map<std::string, std::string, std::less<>> out;
  std::size_t start = 0;
  // The bound includes text.size() so that the last entry is read without a closing separator. For
  // "a=1;b=2" the first pass ends at 3 and the second starts at 4 and ends at 7; start then
  // becomes 8 and the loop stops.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(";\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view entry = text.substr(start, end - start);
    // Text with CRLF line ends leaves a carriage return on the entry, which would otherwise become
    // part of the value.
    if (!entry.empty() && entry.back() == '\r') entry.remove_suffix(1);
    // The first "=" splits the entry, so "a=b=c" gives key "a" and value "b=c". An entry without
    // "=" is skipped, and spaces are kept.
    if (const auto eq = entry.find('='); eq != std::string_view::npos) {
      out[std::string(entry.substr(0, eq))] = std::string(entry.substr(eq + 1));
    }
    start = end + 1;
  }
  return out;
}

void installPublisherSdk(EventQueue& queue, const HeadlessExtensions::Options& options) {
  const auto properties = readProperties(options.publisherProperties);
  // Holds its own copy of the map, since the factory and the answers that copy this lambda outlive
  // the function.
  auto property = [properties](std::string_view key) {
    const auto it = properties.find(key);
    return it == properties.end() ? std::string() : it->second;
  };
  const std::string login = jsonObject({{"status", "1"},
                                        {"userId", options.publisherUserId},
                                        {"game", property("game")},
                                        {"channelNo", property("channelType")},
                                        {"token", options.publisherLoginToken.reveal()}});
  const std::string& id = options.publisherDeviceId.reveal();
  const std::string device = jsonObject({{"imei", id},
                                         {"androidId", id},
                                         {"oaid", id},
                                         {"mac", id},
                                         {"terminInfo", "Headless"},
                                         {"osVer", options.release}});
  const std::string pushId = options.publisherPushId;
  ExtensionHost::registerExtension(
      HeadlessExtensions::kPublisherSdk, [&queue, login, device, pushId, property](const std::string& type) {
        auto c = context(HeadlessExtensions::kPublisherSdk, type, queue);
        // The context owns its script; the answers refer back to it weakly.
        std::weak_ptr<ScriptedExtensionContext> weak = c;
        // c is captured by reference because this helper runs only while the factory does. The
        // stored answer gets the weak pointer instead: a shared one would make the context own
        // itself through its script and never be freed.
        auto answerWithStatus = [&c, weak](const char* function, const char* code, std::string level) {
          c->answerWith(function, [weak, code, level](const std::vector<ExtensionValue>&) {
            if (auto self = weak.lock()) self->raiseStatus(code, level);
            return ExtensionValue{};
          });
        };
        answerWithStatus("init", "INITCALLBACK", "true");
        answerWithStatus("login", "LOGINCALLBACK", login);
        answerWithStatus("logout", "LOGOUTCALLBACK", "");
        answerWithStatus("quit", "QUITCALLBACK", "");
        answerWithStatus("initGetui", "RECEIVECLIENTID", pushId);
        c->answerWith("getDeviceInfo", [device](const std::vector<ExtensionValue>& a) {
          // Only a first argument that reads as "1" gets the device JSON; anything else, or no
          // argument, answers none.
          if (a.empty() || a[0].asText() != "1") return ExtensionValue{};
          return ExtensionValue::text(device);
        });
        c->answerWith("getPropertiesValue", [property](const std::vector<ExtensionValue>& a) {
          return ExtensionValue::text(a.empty() ? std::string() : property(a[0].asText()));
        });
        return c;
      });
}

}  // namespace

HeadlessExtensions::Installed HeadlessExtensions::install(EventQueue& queue, Options options) {
  ExtensionHost::registerExtension(kGetBuild, [&queue, options](const std::string& type) {
    auto c = context(kGetBuild, type, queue);
    c->answer("getModel", ExtensionValue::text(options.model));
    c->answer("getVersionRelease", ExtensionValue::text(options.release));
    return c;
  });
  // Nothing is scripted here, so the context opens and records calls, but each call answers none.
  ExtensionHost::registerExtension(kVendorCore,
                                   [&queue](const std::string& type) { return context(kVendorCore, type, queue); });
  ExtensionHost::registerExtension(kVendorBattery, [&queue, options](const std::string& type) {
    auto c = context(kVendorBattery, type, queue);
    c->answer("isSupported", ExtensionValue::boolean(true));
    c->answer("getBatteryLevel", ExtensionValue::number(options.batteryPercent));
    c->answer("getBatteryState", ExtensionValue::number(options.batteryState));
    // The context owns its script; the report refers back to it weakly.
    std::weak_ptr<ScriptedExtensionContext> weak = c;
    c->answerWith("getBatteryInfo", [weak](const std::vector<ExtensionValue>&) {
      // The status has an empty level; a listener gets the figures by calling getBatteryLevel and
      // getBatteryState.
      if (auto self = weak.lock()) self->raiseStatus(kBatteryInfoStatus, "");
      return ExtensionValue{};
    });
    return c;
  });
  Installed installed;
  installed.gameServices = GameServicesStandIn::install(queue);
  // Installed with the default script, under which sign-in and token requests both succeed until
  // the caller changes it.
  installed.googleId = GoogleIdStandIn::install(queue);
  installPublisherSdk(queue, options);
  return installed;
}

}  // namespace platform::extension
