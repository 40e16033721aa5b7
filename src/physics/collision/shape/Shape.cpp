/*
 * Common part of the collision shapes: base data is stored and copied here, while synchronisation,
 * support points and cloning throw unless a concrete kind overrides them. Geometry changes are
 * passed on to the parent body, if there is one.
 */
#include "physics/collision/shape/Shape.hpp"

#include "lang/TextError.hpp"
#include "physics/dynamics/Body.hpp"

namespace physics::collision::shape {

// The box receives a pointer to this shape, which is why the shape must stay at one address.
Shape::Shape(double xLocal0, double yLocal0, double angleLocal0)
    : xLocal(xLocal0), yLocal(yLocal0), angleLocal(angleLocal0), aabb(this) {}

void Shape::sync(double, double, double, double, double, double) { throw lang::TextError("Internal Error"); }

void Shape::syncCCD(double, double, double, double, double, double, double, double, double, double, double,
                    double, double, double) {
  throw lang::TextError("Internal Error");
}

// Only records the two end poses; the box is not touched.
void Shape::setSweep(double x1, double y1, double a1, double x2, double y2, double a2) noexcept {
  sweep.x1 = x1;
  sweep.y1 = y1;
  sweep.a1 = a1;
  sweep.x2 = x2;
  sweep.y2 = y2;
  sweep.a2 = a2;
}

Shape::GJKVertex& Shape::getSupportingVertexImpl(double, double, GJKVertex&) const {
  throw lang::TextError("GJK not supported");
}

Shape::GJKVertex& Shape::getSupportingVertexForCCDImpl(double, double, GJKVertex&) const {
  throw lang::TextError("GJK not supported");
}

// The target also keeps its own `added` flag and body, and neither that body nor the target's box
// is told of the new pose, so the target needs a sync before its box matches.
void Shape::copyData(Shape& target) const {
  target.x = x;
  target.y = y;
  target.angle = angle;
  target.xLocal = xLocal;
  target.yLocal = yLocal;
  target.angleLocal = angleLocal;
  target.mass = mass;
  target.inertia = inertia;
  target.friction = friction;
  target.restitution = restitution;
  target.surfaceVelocityNormal = surfaceVelocityNormal;
  target.surfaceVelocityTangent = surfaceVelocityTangent;
  target.collisionBitMask = collisionBitMask;
  target.disableSelfCollision = disableSelfCollision;
  target.useCCD = useCCD;
  target.sensor = sensor;
  target.bounceBitMask = bounceBitMask;
}

// The base cannot know which kind to create.
std::unique_ptr<Shape> Shape::clone() const { throw lang::TextError("Internal Error"); }

dynamics::IBody* Shape::get_parentBody() const { return parent; }

void Shape::geometryChanged() noexcept {
  // A shape outside any body has no rest state to forget.
  if (parent != nullptr) parent->forgetRest();
}

}  // namespace physics::collision::shape
