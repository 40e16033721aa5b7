/*
 * Holds the point (0, 0) as a compile-time constant, ready for use without a start-up call.
 */
#pragma once
#include <string_view>

#include "vavuzav/common/geom/Point2D.hpp"

namespace vavuzav::scene::storyQuest::messageWindow {

struct MessageWindowView {
  static constexpr std::string_view kTypeName = "vavuzav.scene.storyQuest.messageWindow.MessageWindowView";
  static constexpr common::geom::Point2D ZERO_POINT{0, 0};
};

}  // namespace vavuzav::scene::storyQuest::messageWindow
