/*
 * Keeps a body's shapes, mass and pose consistent and carries the body through a step. Adding or
 * removing a shape relinks the list and sums the mass anew. `integrate` alone changes the pose,
 * and it leaves the shapes where they were, so `syncShapes` has to follow it. `syncShapesCCD`
 * leaves the body where it is and hands its shapes a swept pose instead. Two rotation matrices are
 * kept, `rotMatrix00`..`rotMatrix11` and `r00`..`r11`, each refreshed by its own method, so either
 * can lag behind `angle`.
 */
#include "gacha_physics/dynamics/Body.hpp"

#include "gacha_physics/dynamics/World.hpp"
#include "lang/TextError.hpp"
#include "physics/common/BodyCopy.hpp"
#include "physics/common/IntrusiveList.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::dynamics {

namespace {

using MathCompat = ::vavuzav::common::math::MathCompat;

// The reciprocal of the third-order series of e^d, in this nesting.
inline double dampingFactor(double d) noexcept { return 1 / (1 + d * (1 + d * (0.5 + d * 0.16666666666666666))); }

}  // namespace

// A shape given here is placed before `updatePlacementMatrix` has run, so its world pose follows
// the angle only after `syncShapes`.
Body::Body(double x0, double y0, Shape* shape, BodyType kind) : BodyState(x0, y0, kind) {
  if (shape != nullptr) addShape(*shape);
  maxStepRatio = 1;
}

// This runs before `ownedCopies_` is destroyed, so the walk still meets living copies.
Body::~Body() {
  physics::common::letGoAll<&Shape::prevInBody, &Shape::nextInBody>(_shapeList,
                                                                    [](Shape& s) { s.parent = nullptr; });
}

void Body::addShape(Shape& shape) {
  // A shape in two bodies, or twice in one, would break both lists.
  if (shape.parent != nullptr) throw lang::TextError("Internal Error");
  // Linked before `updateMass`, which finds the new shape by walking this list.
  physics::common::linkLast<&Shape::prevInBody, &Shape::nextInBody>(_shapeList, lastShape, shape);
  shape.parent = this;
  if (world != nullptr) world->addShape(shape);
  place(shape);
  updateMass();
}

// A copy held in `ownedCopies_` stays there after its removal and lives until the body goes.
void Body::removeShape(Shape& shape) {
  if (shape.parent != this) throw lang::TextError("追加されていないShapeを削除できません");
  if (world != nullptr) world->removeShape(shape);
  physics::common::unlinkFrom<&Shape::prevInBody, &Shape::nextInBody>(_shapeList, lastShape, shape);
  shape.parent = nullptr;
  updateMass();
}

// Only Shape implements IShape.
void Body::addShapePeek(collision::shape::IShape& shape) { addShape(static_cast<Shape&>(shape)); }
void Body::removeShapePeek(collision::shape::IShape& shape) { removeShape(static_cast<Shape&>(shape)); }

// Bodies that are not dynamic get zero for the inverses as well as the masses; a zero inverse
// stands for infinite weight.
void Body::updateMass() {
  if (type != BodyType::Dynamic) {
    mass = inertia = invMass = invInertia = 0;
    return;
  }
  double m = 0;
  double i = 0;
  for (const Shape* s = _shapeList; s != nullptr; s = s->nextInBody) {
    m += s->mass;
    // Parallel axis theorem: a shape of mass 2 and inertia 1 at local (3, 4) adds 1 + 25 * 2 = 51
    // about the body's origin.
    i += s->inertia + (s->xLocal * s->xLocal + s->yLocal * s->yLocal) * s->mass;
  }
  mass = m * massFactor;
  inertia = i * inertiaFactor;
  // A body without shapes sums to zero and gets a zero inverse instead of a division by zero.
  invMass = mass > 0 ? 1 / mass : 0;
  invInertia = inertia > 0 ? 1 / inertia : 0;
}

// Has to run again after `integrate` has changed the angle; `SmallWorld::step` calls it once per
// step, before the constraints' `preSolve`.
void Body::updateRotationMatrix() noexcept {
  const double c = MathCompat::cos(angle);
  const double s = MathCompat::sin(angle);
  rotMatrix00 = c;
  rotMatrix01 = -s;
  rotMatrix10 = s;
  rotMatrix11 = c;
}

void Body::updatePlacementMatrix() noexcept {
  r00 = MathCompat::cos(angle);
  r10 = MathCompat::sin(angle);
  r01 = -r10;
  r11 = r00;
}

// Clears `useCCD`, which ends the swept state that `syncShapesCCD` set. For a body at (5, 5)
// turned by a quarter, a shape at local (2, 0) lands at about (5, 7).
void Body::place(Shape& s) const {
  s.useCCD = false;
  s.x = x + s.xLocal * r00 + s.yLocal * r01;
  s.y = y + s.xLocal * r10 + s.yLocal * r11;
  s.angle = angle + s.angleLocal;
  s.sync(x, y, r00, r01, r10, r11);
}

void Body::syncShapes() {
  updatePlacementMatrix();
  for (Shape* s = _shapeList; s != nullptr; s = s->nextInBody) place(*s);
}

// The sweep covers one full step with the velocities as they stand, before the caps, damping and
// position correction that `integrate` applies.
void Body::syncShapesCCD() {
  updatePlacementMatrix();
  const double a = angle + angularVelocity;
  nr00 = MathCompat::cos(a);
  nr10 = MathCompat::sin(a);
  nr01 = -nr10;
  nr11 = nr00;
  na = a;
  for (Shape* s = _shapeList; s != nullptr; s = s->nextInBody) {
    s->useCCD = true;
    s->x = x + s->xLocal * r00 + s->yLocal * r01;
    s->y = y + s->xLocal * r10 + s->yLocal * r11;
    s->angle = angle + s->angleLocal;
    // Both angles include the shape's `angleLocal`, while the matrices and positions are the
    // body's own.
    s->syncCCD(x, y, s->angle, r00, r01, r10, r11, x + linearVelocityX, y + linearVelocityY,
               s->angle + angularVelocity, nr00, nr01, nr10, nr11);
  }
  previousAngularVelocity = angularVelocity;
}

// Caps come first, then damping, then the move, so the position uses the velocity already limited.
// `ratio` scales the velocity's share but not the correction: velocity 4 with ratio 0.5 and
// correction 0.1 moves 2.1.
void Body::integrate(double ratio) noexcept {
  if (type != BodyType::Static) {
    if (limitMaxLinearVelocity) {
      const double s = linearVelocityX * linearVelocityX + linearVelocityY * linearVelocityY;
      // Compares squares, so the root is taken only when the cap applies, and `s` is then above
      // zero. Velocity (6, 8) with a cap of 5 gives f = 0.5 and becomes (3, 4).
      if (s > maxLinearVelocity * maxLinearVelocity) {
        const double f = maxLinearVelocity / MathCompat::sqrt(s);
        linearVelocityX *= f;
        linearVelocityY *= f;
      }
    }
    if (limitMaxAngularVelocity) {
      if (angularVelocity < -maxAngularVelocity) {
        angularVelocity = -maxAngularVelocity;
      } else if (angularVelocity > maxAngularVelocity) {
        angularVelocity = maxAngularVelocity;
      }
    }
    if (linearDamping > 0) {
      // For positive damping the factor lies between 0 and 1, so velocity shrinks without changing
      // sign; 0.5 gives about 0.608.
      const double f = dampingFactor(linearDamping * ratio);
      linearVelocityX *= f;
      linearVelocityY *= f;
    }
    if (angularDamping > 0) angularVelocity *= dampingFactor(angularDamping * ratio);
    x += linearVelocityX * ratio + pseudoLinearVelocityX;
    y += linearVelocityY * ratio + pseudoLinearVelocityY;
    angle += angularVelocity * ratio + pseudoAngularVelocity;
  } else {
    linearVelocityX = 0;
    linearVelocityY = 0;
    angularVelocity = 0;
  }
  // Cleared for static bodies too, so a correction gathered in one step never reaches the next.
  pseudoLinearVelocityX = 0;
  pseudoLinearVelocityY = 0;
  pseudoAngularVelocity = 0;
}

void Body::cloneShapes(Body& target) const {
  for (const Shape* s = _shapeList; s != nullptr; s = s->nextInBody) {
    std::unique_ptr<Shape> copy = s->clone();
    Shape& added = *copy;
    // The target takes ownership before the shape is linked; moving the pointer leaves the shape's
    // address, and so `added`, valid.
    target.ownedCopies_.push_back(std::move(copy));
    target.addShape(added);
  }
}

// The copy's shapes need a `syncShapes` before use, which `SmallWorld::addBody` runs.
std::unique_ptr<Body> Body::clone() const {
  auto c = std::make_unique<Body>(x, y, nullptr, type);
  // Copied first: a copy with shapes has its shapes' plain sums in the end.
  physics::common::copyMass(*this, *c);
  physics::common::copyMotion(*this, *c);
  // Each addition runs the copy's updateMass with factors of 1 and places
  // the copy with the copy's matrix, still all zero.
  cloneShapes(*c);
  physics::common::copyLimitsAndPlacement(*this, *c);
  return c;
}

}  // namespace gacha_physics::dynamics
