/*
 * Holds what the shape kinds share: it ties the box to its shape and copies the common data for
 * cloning. The placement and clone methods here only throw, so a kind without its own version
 * fails at the first call.
 */
#include "gacha_physics/collision/shape/Shape.hpp"

#include "gacha_physics/dynamics/Body.hpp"
#include "lang/TextError.hpp"

namespace gacha_physics::collision::shape {

Shape::Shape(double xl, double yl, double al) : aabb(this), xLocal(xl), yLocal(yl), angleLocal(al) {}

void Shape::sync(double, double, double, double, double, double) { throw lang::TextError("Internal Error"); }

void Shape::syncCCD(double, double, double, double, double, double, double, double, double, double, double, double,
                    double, double) {
  throw lang::TextError("Internal Error");
}

std::unique_ptr<Shape> Shape::clone() const { throw lang::TextError("Internal Error"); }

// Clones call this after constructing the target, so the copied mass and inertia replace those its
// constructor derived.
void Shape::copyData(Shape& t) const {
  t.x = x;
  t.y = y;
  t.angle = angle;
  t.xLocal = xLocal;
  t.yLocal = yLocal;
  t.angleLocal = angleLocal;
  t.mass = mass;
  t.inertia = inertia;
  t.friction = friction;
  t.restitution = restitution;
  t.surfaceVelocityNormal = surfaceVelocityNormal;
  t.surfaceVelocityTangent = surfaceVelocityTangent;
  t.collisionBitMask = collisionBitMask;
  t.disableSelfCollision = disableSelfCollision;
  t.useCCD = useCCD;
  t.sensor = sensor;
  t.bounceBitMask = bounceBitMask;
}

// Defined here because converting Body to IBody needs the full Body class, which the header only
// declares.
dynamics::IBody* Shape::get_parentBody() const { return parent; }

}  // namespace gacha_physics::collision::shape
