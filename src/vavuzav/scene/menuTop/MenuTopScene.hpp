#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::scene::menuTop {

struct MenuTopScene {
  static constexpr std::string_view kTypeName = "vavuzav.scene.menuTop.MenuTopScene";
  // Frames (60 a second) after which the menu refreshes its content.
  static constexpr lang::Int REFRESH_TIMEOUT = 900;
};

}  // namespace vavuzav::scene::menuTop
