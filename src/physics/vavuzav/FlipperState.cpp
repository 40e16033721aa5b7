/*
 * Copies a flipper's body pointer and motion states out and back; restoring without an earlier
 * save would write null and zeros.
 */
#include "physics/vavuzav/FlipperState.hpp"

#include "physics/vavuzav/Flipper.hpp"

namespace physics::vavuzav {

void FlipperState::save() noexcept {
  flipper = target->flipper;
  rotationState = target->rotationState;
  nextRotationState = target->nextRotationState;
}

void FlipperState::restore() noexcept {
  target->flipper = flipper;
  target->rotationState = rotationState;
  target->nextRotationState = nextRotationState;
}

}  // namespace physics::vavuzav
