/*
 * Keeps a body's shapes, mass and pose in step with one another and moves the body through time.
 * Attaching or detaching a shape updates the list, the array of pointers and the world, then sums
 * the mass again. Around a step, the swept synchronisation gives each shape its present pose and
 * its predicted next one, integrate moves the body, and the plain synchronisation places the
 * shapes where it ended up. Both synchronisations share a rest record: once a body is shown not to
 * move, they only switch the shapes' useCCD flag.
 */
#include "physics/dynamics/Body.hpp"

#include <bit>

#include "lang/TextError.hpp"
#include "physics/common/BodyCopy.hpp"
#include "physics/common/IntrusiveList.hpp"
#include "physics/dynamics/ShapeHost.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::dynamics {

namespace {
using MathFixed = ::vavuzav::common::math::MathFixed;
using collision::shape::ShapeType;

// Comparing bits tells 0.0 from -0.0 and lets a NaN match itself, so a match means exactly the
// same input.
inline std::uint64_t bitsOf(double v) noexcept { return std::bit_cast<std::uint64_t>(v); }
}  // namespace

Body::Body(double x0, double y0, Shape* shape, BodyType t) : BodyState(x0, y0, t) {
  if (shape != nullptr) addShape(*shape);
}

// This runs before the members are destroyed, so shapes held in ownedCopies_ are still alive while
// their links are cleared.
Body::~Body() {
  // Shapes that outlive the body must not point back at it.
  common::letGoAll<&Shape::prevInBody, &Shape::nextInBody>(_shapeList, [](Shape& s) { s.parent = nullptr; });
}

// The shape must not be in a body's list already, because linking overwrites its links without
// taking it out of the old list.
void Body::addShape(Shape& s) {
  common::linkLast<&Shape::prevInBody, &Shape::nextInBody>(_shapeList, lastShape, s);
  shapes_.push_back(&s);
  s.parent = this;
  if (world != nullptr) world->addShape(s);
  updateShapePose(s);
  updateMass();
  updateRestKinds();
}

void Body::removeShape(Shape& s) {
  // The check precedes every change, so a throw leaves the body and the world as they were.
  if (s.parent != this) throw lang::TextError("追加されていないShapeを削除できません");
  if (world != nullptr) world->removeShape(s);
  common::unlinkFrom<&Shape::prevInBody, &Shape::nextInBody>(_shapeList, lastShape, s);
  std::erase(shapes_, &s);
  s.parent = nullptr;
  updateMass();
  updateRestKinds();
}

// One shape of another kind turns the rest shortcut off for the whole body; a body without shapes
// keeps it on.
void Body::updateRestKinds() noexcept {
  forgetRest();
  restKinds_ = true;
  for (const Shape* s = _shapeList; s != nullptr; s = s->nextInBody) {
    const ShapeType t = s->type;
    if (t != ShapeType::Circle && t != ShapeType::Line && t != ShapeType::Rect && t != ShapeType::Donut) {
      restKinds_ = false;
    }
  }
}

// Velocities and type belong to the key because they decide where a sweep ends and starts.
Body::RestKey Body::restKey() const noexcept {
  return {bitsOf(x),
          bitsOf(y),
          bitsOf(angle),
          bitsOf(linearVelocityX),
          bitsOf(linearVelocityY),
          bitsOf(angularVelocity),
          type};
}

// Velocities are left out here, since plain placement depends on the pose alone.
bool Body::restsInPose(const RestKey& key) const noexcept {
  return key.x == bitsOf(x) && key.y == bitsOf(y) && key.angle == bitsOf(angle);
}

// Shape is the only implementation of IShape.
void Body::addShapePeek(collision::shape::IShape& s) { addShape(static_cast<Shape&>(s)); }
void Body::removeShapePeek(collision::shape::IShape& s) { removeShape(static_cast<Shape&>(s)); }

void Body::updateMass() {
  if (type != BodyType::Dynamic) {
    mass = 0;
    inertia = 0;
    invMass = 0;
    invInertia = 0;
    return;
  }
  double m = 0;
  double i = 0;
  for (const Shape* s = _shapeList; s != nullptr; s = s->nextInBody) {
    m = m + s->mass;
    // Parallel axis theorem: a shape of mass 2 and inertia 1 at local (3, 4) adds 1 + 25 * 2 = 51.
    i = i + (s->inertia + (s->xLocal * s->xLocal + s->yLocal * s->yLocal) * s->mass);
  }
  mass = m * massFactor;
  inertia = i * inertiaFactor;
  // Massless shapes (lines) leave a dynamic body with zero inverses, never
  // with a division by zero.
  invMass = mass > 0 ? 1 / mass : 0;
  invInertia = inertia > 0 ? 1 / inertia : 0;
}

// Fills only the matrix that joint anchors read; r00 to r11, which place the shapes, change in the
// synchronisations.
void Body::updateRotationMatrix() {
  const util::TrigMemo::CosSin t = trig_.of(angle);
  const double c = t.cos;
  const double s = t.sin;
  rotMatrix00 = c;
  rotMatrix01 = -s;
  rotMatrix10 = s;
  rotMatrix11 = c;
}

// Relies on r00 to r11 as last set. With a quarter turn (r00 = 0, r10 = 1), a body at (5, 5) puts
// a shape with local offset (2, 0) at (5, 7).
void Body::updateShapePose(Shape& s) {
  s.useCCD = false;
  s.x = (x + s.xLocal * r00) + s.yLocal * r01;
  s.y = (y + s.xLocal * r10) + s.yLocal * r11;
  s.angle = angle + s.angleLocal;
  s.sync(x, y, r00, r01, r10, r11);
}

void Body::syncShapes() {
  if (restPlaced_ && restsInPose(rest_)) {
    for (Shape* s : shapes_) s->useCCD = false;
    return;
  }
  const util::TrigMemo::CosSin t = trig_.of(angle);
  r00 = t.cos;
  r10 = t.sin;
  r01 = -r10;
  r11 = r00;
  for (Shape* s = _shapeList; s != nullptr; s = s->nextInBody) updateShapePose(*s);
  // Rest needs two agreeing passes: the swept one predicted no movement, and the pose is still the
  // recorded one after integration.
  restPlaced_ = restSwept_ && restsInPose(rest_);
}

void Body::syncShapesCCD() {
  const RestKey key = restKey();
  if (restPlaced_ && key == rest_) {
    for (Shape* s : shapes_) s->useCCD = true;
    previousAngularVelocity = angularVelocity;
    return;
  }
  const util::TrigMemo::CosSin t = trig_.of(angle);
  r00 = t.cos;
  r10 = t.sin;
  r01 = -r10;
  r11 = r00;
  // The prediction uses one whole step at the present velocities; ratio, damping and pseudo
  // velocities enter only in integrate.
  const double a = angle + angularVelocity;
  const util::TrigMemo::CosSin n = trig_.of(a);
  nr00 = n.cos;
  nr10 = n.sin;
  nr01 = -nr10;
  nr11 = nr00;
  na = a;
  const double nextX = x + linearVelocityX;
  const double nextY = y + linearVelocityY;
  for (Shape* s = _shapeList; s != nullptr; s = s->nextInBody) {
    s->useCCD = true;
    const double px = (x + s->xLocal * r00) + s->yLocal * r01;
    const double py = (y + s->xLocal * r10) + s->yLocal * r11;
    const double pa = angle + s->angleLocal;
    const double qx = (nextX + s->xLocal * nr00) + s->yLocal * nr01;
    const double qy = (nextY + s->xLocal * nr10) + s->yLocal * nr11;
    const double qa = pa + angularVelocity;
    s->x = px;
    s->y = py;
    s->angle = pa;
    if (type == BodyType::Dynamic) {
      s->setSweep(px, py, pa, qx, qy, qa);
    } else {
      // A body that is not dynamic sweeps its angle only, from its end position: at x = 10 with
      // velocity 3 the sweep runs from 13 to 13, where a dynamic body's runs from 10 to 13.
      s->setSweep(qx, qy, pa, qx, qy, qa);
    }
    s->syncCCD(x, y, s->angle, r00, r01, r10, r11, nextX, nextY, s->angle + angularVelocity, nr00, nr01, nr10,
               nr11);
  }
  previousAngularVelocity = angularVelocity;
  rest_ = key;
  // Tests the sums, not the velocities, so a speed too small to alter the stored coordinate also
  // counts as rest.
  restSwept_ = restKinds_ && bitsOf(nextX) == key.x && bitsOf(nextY) == key.y && bitsOf(a) == key.angle;
  restPlaced_ = false;
}

void Body::integrate(double ratio) {
  if (type == BodyType::Static) {
    linearVelocityX = 0;
    linearVelocityY = 0;
    angularVelocity = 0;
  } else {
    if (limitMaxLinearVelocity) {
      const double s = linearVelocityX * linearVelocityX + linearVelocityY * linearVelocityY;
      // Squares are compared so that the root is taken only when needed. Velocity (6, 8) with
      // limit 5 gives 100 > 25, factor 0.5 and (3, 4).
      if (s > maxLinearVelocity * maxLinearVelocity) {
        const double f = maxLinearVelocity / MathFixed::sqrt(s);
        linearVelocityX *= f;
        linearVelocityY *= f;
      }
    }
    if (limitMaxAngularVelocity) {
      if (angularVelocity > maxAngularVelocity) {
        angularVelocity = maxAngularVelocity;
      } else if (angularVelocity < -maxAngularVelocity) {
        angularVelocity = -maxAngularVelocity;
      }
    }
    // The reciprocal of the third-order series of e^k.
    auto damping = [](double k) { return 1 / (1 + k * (1 + k * (0.5 + k * 0.16666666666666666))); };
    // For a positive k the divisor exceeds 1, so damping slows but never reverses; k = 0.5 gives
    // about 0.608.
    if (linearDamping > 0) {
      const double f = damping(linearDamping * ratio);
      linearVelocityX *= f;
      linearVelocityY *= f;
    }
    if (angularDamping > 0) {
      angularVelocity *= damping(angularDamping * ratio);
    }
    linearVelocityX = MathFixed::fixedFloat(linearVelocityX);
    linearVelocityY = MathFixed::fixedFloat(linearVelocityY);
    // Pseudo velocities are not scaled by ratio: velocity 4, ratio 0.5 and pseudo velocity 1 move
    // x by 3. They are cleared below, so each counts for one call.
    x = x + (linearVelocityX * ratio + pseudoLinearVelocityX);
    y = y + (linearVelocityY * ratio + pseudoLinearVelocityY);
    angle = angle + (angularVelocity * ratio + pseudoAngularVelocity);
  }
  pseudoLinearVelocityX = 0;
  pseudoLinearVelocityY = 0;
  pseudoAngularVelocity = 0;
}

std::unique_ptr<Body> Body::clone() const {
  auto c = std::make_unique<Body>(x, y, nullptr, type);
  common::copyMotion(*this, *c);
  c->higherPositionCorrectionPriority = higherPositionCorrectionPriority;
  cloneShapes(*c);
  common::copyLimitsAndPlacement(*this, *c);
  // The copied mass values stand, whatever the copies' additions summed.
  common::copyMass(*this, *c);
  return c;
}

void Body::cloneShapes(Body& target) const {
  for (const Shape* s = _shapeList; s != nullptr; s = s->nextInBody) {
    std::unique_ptr<Shape> copy = s->clone();
    // The reference is taken before the move empties the pointer; the target owns the copy before
    // linking it.
    Shape& ref = *copy;
    target.ownedCopies_.push_back(std::move(copy));
    target.addShape(ref);
  }
}

}  // namespace physics::dynamics
