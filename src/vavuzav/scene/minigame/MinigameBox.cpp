/*
 * Builds the stopped state and the table of moving states. Before initStatic runs, Moving() is an
 * empty list and Stopped() would dereference an empty optional.
 */
#include "vavuzav/scene/minigame/MinigameBox.hpp"

#include <optional>

namespace vavuzav::scene::minigame {

namespace {
std::optional<MinigameBoxState> stopped;
std::vector<MinigameBoxState> moving;
}  // namespace

const MinigameBoxState& MinigameBox::Stopped() noexcept { return *stopped; }
const std::vector<MinigameBoxState>& MinigameBox::Moving() noexcept { return moving; }

void MinigameBox::initStatic() {
  stopped.emplace(MinigameBoxState::Stopped{});
  std::vector<MinigameBoxState> states;
  // Frame 0 and frame MOVING_FRAME both get a state, hence 31 entries for 30 frames.
  states.reserve(MOVING_FRAME + 1);
  for (lang::Int i = 0; i <= MOVING_FRAME; ++i) states.emplace_back(MinigameBoxState::Moving{i});
  moving = std::move(states);
}

}  // namespace vavuzav::scene::minigame
