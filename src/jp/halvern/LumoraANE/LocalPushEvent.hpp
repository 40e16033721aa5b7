#pragma once
// A local notification was received. Its time is milliseconds since the
// Unix epoch; none when the native side's text was no number.
#include <optional>
#include <string>
#include <string_view>

namespace jp::halvern::LumoraANE {

struct LocalPushEvent {
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.LocalPushEvent";
  static constexpr std::string_view RECEIVED = "LumoLocalPushEventLaunch";
  static constexpr std::string_view RECEIVED_BACKGROUND = "LumoLocalPushEventBackground";
  static constexpr std::string_view RECEIVED_FOREGROUND = "LumoLocalPushEventForeground";
  static constexpr std::string_view CODE_EVENT = "LumoLocalPushEvent";
  std::string type;
  std::string scheduleId;
  std::string messageText;
  std::string labelId;
  std::string extraText;
  std::optional<double> scheduledAt;
};

}  // namespace jp::halvern::LumoraANE
