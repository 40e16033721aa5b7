#pragma once
// The badge a player's role shows beside the name.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::data::player {

struct PlayerRoleKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PlayerRoleKindTools";
  // The icon's texture path for the roles 2 to 7; none for the general
  // player (1) and every other code.
  static lang::Option<std::string> getIconImagePath(lang::Int code);
};

}  // namespace vavuzav::common::data::player
