#pragma once
// A local notification as the native side answers it; `millis` is its
// time as text, milliseconds since the Unix epoch.
#include <string>
#include <string_view>

namespace jp::halvern::LumoraANE {

struct LocalPushInfo {
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.LocalPushInfo";
  std::string scheduleId;
  std::string messageTitle;
  std::string messageText;
  std::string millis;
  std::string labelId;
  std::string imagePath;
  std::string extraText;
};

}  // namespace jp::halvern::LumoraANE
