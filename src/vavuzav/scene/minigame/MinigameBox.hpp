#pragma once
// The minigame box's prebuilt states: the stopped state and the moving
// state of each frame from 0 to MOVING_FRAME, built once at start-up.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/scene/minigame/MinigameBoxState.hpp"

namespace vavuzav::scene::minigame {

struct MinigameBox {
  static constexpr std::string_view kTypeName = "vavuzav.scene.minigame.MinigameBox";
  // The frames of one move.
  static constexpr lang::Int MOVING_FRAME = 30;

  static const MinigameBoxState& Stopped() noexcept;
  // MOVING_FRAME + 1 states; entry i is Moving(i).
  static const std::vector<MinigameBoxState>& Moving() noexcept;
  static void initStatic();
};

}  // namespace vavuzav::scene::minigame
