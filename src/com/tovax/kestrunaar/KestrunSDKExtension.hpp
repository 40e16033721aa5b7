#pragma once
// The one wrapper of the publisher's SDK extension ("com.tovax.kestrunaar")
// in the process. Each operation calls the extension's native function of
// the same job by name with its positional arguments; the extension's
// status events come back as CallBack events (type = status code, payload
// = level) for the listeners of that type, between frames. Codes the SDK
// vocabulary does not name are dropped.
//
// Creating the wrapper opens the context; a device without the extension
// fails with "extCtx is null." and keeps no wrapper, so the next
// getInstance tries again. Once created, the wrapper is the reader of the
// publisher properties the configuration asks for.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/tovax/kestrunaar/CallBack.hpp"
#include "lang/Option.hpp"
#include "platform/extension/ExtensionContext.hpp"
#include "platform/extension/ExtensionValue.hpp"

namespace com::tovax::kestrunaar {

class KestrunSDKExtension {
 public:
  static constexpr std::string_view kTypeName = "com.tovax.kestrunaar.KestrunSDKExtension";
  static constexpr std::string_view kExtensionId = "com.tovax.kestrunaar";
  using Listener = std::function<void(const CallBack&)>;
  // The SDK's debug output (not the tagged logger); none by default.
  using Trace = std::function<void(const std::string& line)>;

  static KestrunSDKExtension& getInstance();
  // Drops the current wrapper (stops its listening) and makes a fresh one
  // with a fresh context.
  static KestrunSDKExtension& resetInstance();
  // Drops the wrapper and its context without making another (the end of
  // the process, and between tests).
  static void releaseInstance();
  static void setTrace(Trace trace);
  // The wrapper when one exists, without making one; null otherwise.
  static KestrunSDKExtension* existingInstance() noexcept;

  ~KestrunSDKExtension();
  KestrunSDKExtension(const KestrunSDKExtension&) = delete;
  KestrunSDKExtension& operator=(const KestrunSDKExtension&) = delete;

  // Listeners hear their type in the order added; the id removes one. Ids
  // are unique in the process, so an id of an earlier wrapper removes
  // nothing from a later one.
  std::uint64_t addEventListener(std::string_view type, Listener listener);
  void removeEventListener(std::uint64_t id);
  std::size_t listenerCount() const noexcept { return listeners_.size(); }

  // Stops listening to the context's statuses; the context stays open.
  void dispose();
  // Whether an initialisation answer has arrived, whatever it said.
  bool isInited() const noexcept { return inited_; }

  void init(const std::string& text);
  void initGetui();
  void getuiTurnOnPush();
  void getuiTurnOffPush();
  void registerPush();
  void login();
  void activate();
  void pay(const std::string& text);
  void accountCenter();
  void helper(const std::string& a, const std::string& b, const std::string& c);
  void helperIos(const std::string& a);
  void logout();
  void quit();
  void loginReport(const std::string& text);
  void createRoleReport(const std::string& text);
  void levelUpReport(const std::string& text);
  std::string getPropertiesValue(const std::string& key);
  // The device information's JSON text; none when the native call fails
  // (logged as "getDeviceInfo error" and the failure's message).
  lang::Option<std::string> getDeviceInfo(const std::string& kind);
  void eventReport(const std::string& a, const std::string& b, const std::string& c);
  void showTips(const std::string& text);
  void logD(const std::string& text);
  void showPrivacy();
  void showPrivacyIos();
  void showLicense();
  void showLicenseIos();
  void tapWake();
  void tapComment();
  void channelStore();
  // "" opens the store's own review page, any other text the market page.
  void showStoreReview(const std::string& text);
  void showMicroCommunity(const std::string& text);
  void showMicroCommunityIos(const std::string& text);
  void startActivity(const std::string& text);

 private:
  explicit KestrunSDKExtension(std::shared_ptr<platform::extension::ExtensionContext> context);
  static std::unique_ptr<KestrunSDKExtension> create();

  void call(std::string_view function, std::vector<platform::extension::ExtensionValue> arguments = {});
  void onStatus(const platform::extension::StatusEvent& status);
  void dispatch(const CallBack& event);

  struct Entry {
    std::string type;
    Listener listener;
  };

  std::shared_ptr<platform::extension::ExtensionContext> context_;
  lang::Option<std::uint64_t> statusListener_;
  bool inited_ = false;
  static inline std::uint64_t nextListener_ = 1;
  std::map<std::uint64_t, Entry> listeners_;
};

}  // namespace com::tovax::kestrunaar
