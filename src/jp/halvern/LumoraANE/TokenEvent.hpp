#pragma once
// The push token arrived; the token is a credential and its text form
// shows the mask.
#include <string>
#include <string_view>

#include "lang/SecretText.hpp"

namespace jp::halvern::LumoraANE {

struct TokenEvent {
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.TokenEvent";
  static constexpr std::string_view RECEIVED_TOKEN = "LumoTokenReceived";
  static constexpr std::string_view CODE_EVENT = "LumoTokenEvent";
  std::string type;
  lang::SecretText token;
  std::string toString() const { return "[TokenEvent type=" + type + " token=" + token.toString() + "]"; }
};

}  // namespace jp::halvern::LumoraANE
