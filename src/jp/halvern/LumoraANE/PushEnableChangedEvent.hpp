#pragma once
// The notification switch was changed; the level "LumoCallbackOK" is success, any other failure.
#include <string_view>

#include "jp/halvern/LumoraANE/PushCallbackResult.hpp"

namespace jp::halvern::LumoraANE {

struct PushEnableChangedEvent {
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.PushEnableChangedEvent";
  static constexpr std::string_view RECEIVED = "LumoPushEnableChangedReceived";
  static constexpr std::string_view CODE_EVENT = "LumoPushEnableChangedEvent";
  static constexpr std::string_view LEVEL_SUCCESS = "LumoCallbackOK";
  static constexpr std::string_view LEVEL_FAIL = "LumoCallbackNG";
  PushCallbackResult result = PushCallbackResult::FAILURE;
};

}  // namespace jp::halvern::LumoraANE
