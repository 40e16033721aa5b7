/*
 * Fallback bodies that throw for detectors without their own, and the helper through which a swept
 * test shortens a body's step.
 */
#include "physics/collision/narrowphase/CollisionDetector.hpp"

#include "lang/TextError.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "physics/dynamics/Body.hpp"

namespace physics::collision::narrowphase {

// The misspelling is the engine's own text; callers compare it.
void CollisionDetector::detect(Shape&, Shape&, Contact&) { throw lang::TextError("Interal Error"); }

void CollisionDetector::CCD(Shape&, Shape&) { throw lang::TextError("Interal Error"); }

void CollisionDetector::lowerStepRatio(Shape& shape, double ratio) noexcept {
  dynamics::Body* body = shape.parent;
  // Starting from 1, ratios 0.7, 0.4 and 0.9 leave 0.4 in whatever order they come.
  if (body != nullptr && body->maxStepRatio > ratio) body->maxStepRatio = ratio;
}

}  // namespace physics::collision::narrowphase
