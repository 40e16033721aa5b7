#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::scene::title {

struct TitleScene {
  static constexpr std::string_view kTypeName = "vavuzav.scene.title.TitleScene";
  // Frames (60 a second) after which the title refreshes before start.
  static constexpr lang::Int REFRESH_START_TIMEOUT = 900;
};

}  // namespace vavuzav::scene::title
