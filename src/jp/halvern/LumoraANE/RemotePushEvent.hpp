#pragma once
// A remote notification was received (at launch, in the background or in
// the foreground: the event's type).
#include <string>
#include <string_view>

namespace jp::halvern::LumoraANE {

struct RemotePushEvent {
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.RemotePushEvent";
  static constexpr std::string_view RECEIVED = "LumoRemotePushEventLaunch";
  static constexpr std::string_view RECEIVED_BACKGROUND = "LumoRemotePushEventBackground";
  static constexpr std::string_view RECEIVED_FOREGROUND = "LumoRemotePushEventForeground";
  static constexpr std::string_view CODE_EVENT = "LumoRemotePushEvent";
  std::string type;
  std::string notificationId;
  std::string messageText;
  std::string extraText;
};

}  // namespace jp::halvern::LumoraANE
