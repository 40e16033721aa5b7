#pragma once
#include <string_view>

#include "vavuzav/common/geom/Rectangle.hpp"

namespace vavuzav::scene::bossBattle::room::emotion {

struct EmotionBalloonView {
  static constexpr std::string_view kTypeName = "vavuzav.scene.bossBattle.room.emotion.EmotionBalloonView";
  // The nine-slice grid of an emotion balloon's frame in the co-op room.
  static constexpr common::geom::Rectangle FRAME_SCALE9GRID{25, 23, 15, 19};
};

}  // namespace vavuzav::scene::bossBattle::room::emotion
