#pragma once
// A remote notification as the native side answers it.
#include <string>
#include <string_view>

namespace jp::halvern::LumoraANE {

struct RemotePushInfo {
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.RemotePushInfo";
  std::string messageId;
  std::string message;
  std::string extra;
};

}  // namespace jp::halvern::LumoraANE
