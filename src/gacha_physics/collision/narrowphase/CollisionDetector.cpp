/*
 * Supplies the base detector's throwing defaults and the shared lowering of a body's step ratio.
 */
#include "gacha_physics/collision/narrowphase/CollisionDetector.hpp"

#include "gacha_physics/dynamics/Body.hpp"
#include "lang/TextError.hpp"

namespace gacha_physics::collision::narrowphase {

void CollisionDetector::detect(Shape&, Shape&, Contact&) { throw lang::TextError("Interal Error"); }

void CollisionDetector::CCD(Shape&, Shape&) { throw lang::TextError("Interal Error"); }

// Keeps the minimum, so detectors may run in any order; a null body or a NaN ratio changes
// nothing.
void CollisionDetector::lowerStepRatio(dynamics::Body* body, double ratio) noexcept {
  if (body != nullptr && body->maxStepRatio > ratio) body->maxStepRatio = ratio;
}

}  // namespace gacha_physics::collision::narrowphase
