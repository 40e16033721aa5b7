#pragma once
// The push token the native side answers with.
#include <string>
#include <string_view>

#include "lang/SecretText.hpp"

namespace jp::halvern::LumoraANE {

struct TokenInfo {
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.TokenInfo";
  lang::SecretText token;
};

}  // namespace jp::halvern::LumoraANE
