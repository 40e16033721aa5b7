#pragma once
// The "Push" context of the push SDK extension: remote push, local
// notifications, the push token and the notification switch; its statuses
// become typed events, dispatched inside the status to the listeners of
// the event's type.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "jp/halvern/LumoraANE/CountryChangedEvent.hpp"
#include "jp/halvern/LumoraANE/LocalPushEvent.hpp"
#include "jp/halvern/LumoraANE/LocalPushInfo.hpp"
#include "jp/halvern/LumoraANE/LocalPushPriority.hpp"
#include "jp/halvern/LumoraANE/LumoPluginCore.hpp"
#include "jp/halvern/LumoraANE/PushEnableChangedEvent.hpp"
#include "jp/halvern/LumoraANE/RemotePushEvent.hpp"
#include "jp/halvern/LumoraANE/RemotePushInfo.hpp"
#include "jp/halvern/LumoraANE/TokenEvent.hpp"
#include "jp/halvern/LumoraANE/TokenInfo.hpp"

namespace jp::halvern::LumoraANE {

class LumoPluginPush {
 public:
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.LumoPluginPush";
  static constexpr std::string_view kContextType = "Push";
  using Event = std::variant<TokenEvent, RemotePushEvent, LocalPushEvent, PushEnableChangedEvent, CountryChangedEvent>;
  using Listener = std::function<void(const Event&)>;

  LumoPluginPush(const platform::runtime::ApplicationEvents& runtime, LumoPluginCore::Trace trace);
  ~LumoPluginPush();
  LumoPluginPush(const LumoPluginPush&) = delete;
  LumoPluginPush& operator=(const LumoPluginPush&) = delete;

  void startPush(const std::string& text);
  void updateCountry(const std::string& text);
  void scheduleLocalNotificationByMsec(const std::string& a, std::int32_t b, const std::string& c,
                                       const LocalPushPriority& priority, std::int32_t d, const std::string& e);
  void cancelLocalNotification(const std::string& text);
  void cancelAllLocalNotification();
  void setNotificationsEnabled(bool on);
  bool isNotificationsEnabled();
  void focus();
  void dispose();

  std::uint64_t addEventListener(std::string_view type, Listener listener);
  void removeEventListener(std::uint64_t id);

  // The native side's records; none when its answer is not the record.
  std::optional<TokenInfo> getToken();
  std::optional<RemotePushInfo> getPushRemoteDataModel();
  std::optional<LocalPushInfo> getPushLocalDataModel();

 private:
  void onStatusEvent(const platform::extension::StatusEvent& status);
  void dispatch(std::string_view type, const Event& event);

  LumoPluginCore core_;
  std::uint64_t statusListener_ = 0;
  bool listening_ = false;
  std::map<std::uint64_t, std::pair<std::string, Listener>> listeners_;
  std::uint64_t nextListener_ = 1;
};

}  // namespace jp::halvern::LumoraANE
