/*
 * Builds a Box2D world from a field description and plays it one frame at a time. The constructor
 * creates bodies and flippers in the order described, and that order is what callers and input
 * events use as indexes. Each step first lets the frame's input set flipper targets, then turns
 * those targets into angular velocities, advances the world and finally slows balls that exceed
 * their cap. Lengths, speeds and gravity are converted to metres and seconds on the way in, and
 * positions are converted back when read.
 */
#include "Box2DField.hpp"

#include <cmath>
#include <stdexcept>

namespace fieldbench {

namespace {

using fieldsim::ShapeKind;
using physics::dynamics::BodyType;

constexpr double kTwoPi = 2 * 3.141592653589793;

b2Vec2 metres(double x, double y) {
  return {static_cast<float>(x) * Box2DField::kMetresPerUnit, static_cast<float>(y) * Box2DField::kMetresPerUnit};
}

// Field units per step to metres per second.
b2Vec2 velocity(double vx, double vy) {
  // The factor is 0.01 * 60 = 0.6, so 5 units per step become 3 m/s.
  const float k = Box2DField::kMetresPerUnit / Box2DField::kSecondsPerStep;
  return {static_cast<float>(vx) * k, static_cast<float>(vy) * k};
}

// CreateFixture clones the shape, so callers may pass a local one.
void attach(b2Body& body, const b2Shape& shape, double density, double friction, double restitution) {
  b2FixtureDef fd;
  fd.shape = &shape;
  fd.density = static_cast<float>(density);
  fd.friction = static_cast<float>(friction);
  fd.restitution = static_cast<float>(restitution);
  // Box2D drops the bounce of impacts slower than the threshold; at zero, slow ones bounce too.
  fd.restitutionThreshold = 0;
  body.CreateFixture(&fd);
}

void addShape(b2Body& body, const fieldsim::ShapeDesc& s) {
  // The engine's shape defaults.
  const double friction = s.friction.value_or(0.1);
  const double restitution = s.restitution.value_or(0.3);
  switch (s.kind) {
    case ShapeKind::Line: {
      b2EdgeShape e;
      // A two-sided edge collides from either side, whatever the order of its end points.
      e.SetTwoSided(metres(s.x1, s.y1), metres(s.x2, s.y2));
      attach(body, e, 0, friction, restitution);
      return;
    }
    case ShapeKind::Rect: {
      b2PolygonShape p;
      // SetAsBox takes half extents: a width of 40 units is passed as 0.2 m.
      p.SetAsBox(static_cast<float>(s.width / 2) * Box2DField::kMetresPerUnit,
                 static_cast<float>(s.height / 2) * Box2DField::kMetresPerUnit, metres(s.x, s.y),
                 static_cast<float>(s.angle));
      attach(body, p, s.density, friction, restitution);
      return;
    }
    case ShapeKind::Circle: {
      b2CircleShape c;
      c.m_p = metres(s.x, s.y);
      c.m_radius = static_cast<float>(s.radius) * Box2DField::kMetresPerUnit;
      attach(body, c, s.density, friction, restitution);
      return;
    }
    case ShapeKind::Sector:
    case ShapeKind::Donut:
    case ShapeKind::Wifi:
      throw std::invalid_argument("Box2D field: sectors, rings and arcs have no counterpart");
  }
}

// The outline the engine's flipper shape has: a root circle of the root
// radius about the pivot, a tip circle of the round radius whose centre
// lies at length * root / (root + round) along the flipper, and the hull
// of the two.
void addFlipperOutline(b2Body& body, const fieldsim::FlipperDesc& f) {
  const double big = f.rootRadius;
  const double small = f.roundRadius;
  // With radii 10 and 5 and a length of 60, the tip centre lies at 60 * 10 / 15 = 40.
  const double d = f.length * (big / (big + small));
  // Pointing along the body's angle for a left flipper, the other way for
  // a right one.
  const double ux = f.left ? 1 : -1;
  const double friction = f.friction.value_or(0.4);
  const double restitution = f.restitution.value_or(0.6);
  b2CircleShape root;
  root.m_radius = static_cast<float>(big) * Box2DField::kMetresPerUnit;
  // The density has no effect here, as a kinematic body has no mass.
  attach(body, root, 1, friction, restitution);
  b2CircleShape tip;
  tip.m_p = metres(ux * d, 0);
  tip.m_radius = static_cast<float>(small) * Box2DField::kMetresPerUnit;
  attach(body, tip, 1, friction, restitution);
  // The outer tangents touch each circle at centre + radius * (sa, +-ca).
  const double sa = (big - small) / d;
  // Radii 10 and 5 at distance 40 give sa = 0.125 and ca = 0.992. The difference of the radii must
  // not exceed d; otherwise one circle holds the other, no outer tangent exists and the root is
  // not a number.
  const double ca = std::sqrt(1 - sa * sa);
  const b2Vec2 quad[4] = {metres(ux * big * sa, big * ca), metres(ux * (d + small * sa), small * ca),
                          metres(ux * (d + small * sa), -small * ca), metres(ux * big * sa, -big * ca)};
  b2PolygonShape hull;
  // Set builds the convex hull itself, so the reversed winding of a mirrored flipper does no harm.
  hull.Set(quad, 4);
  attach(body, hull, 1, friction, restitution);
}

}  // namespace

Box2DField::Box2DField(const fieldsim::FieldDesc& field)
    : script_(field), velocityIterations_(field.iterations), positionIterations_(field.iterations) {
  // Acceleration is scaled by the step time squared: 0.01 * 3600 = 36, so 0.1 units per step
  // squared become 3.6 m/s^2.
  const float g = kMetresPerUnit / (kSecondsPerStep * kSecondsPerStep);
  world_ =
      std::make_unique<b2World>(b2Vec2(static_cast<float>(field.gravityX) * g, static_cast<float>(field.gravityY) * g));
  world_->SetAllowSleeping(false);
  // The world keeps only a pointer, so the listener must stay at this address while the world
  // steps.
  world_->SetContactListener(&mixing_);
  for (const fieldsim::BodyDesc& b : field.bodies) {
    b2BodyDef bd;
    bd.type = b.type == BodyType::Static    ? b2_staticBody
              : b.type == BodyType::Dynamic ? b2_dynamicBody
                                            : b2_kinematicBody;
    bd.position = metres(b.x, b.y);
    bd.angle = static_cast<float>(b.angle);
    bd.linearVelocity = velocity(b.vx, b.vy);
    bd.angularVelocity = static_cast<float>(b.angularVelocity) / kSecondsPerStep;
    // Without this flag Box2D would not run continuous collision between two moving balls.
    bd.bullet = b.type == BodyType::Dynamic;
    bd.gravityScale = b.disableGravity ? 0.0f : 1.0f;
    // Box2D divides the velocity by 1 + time * damping. Scaling by the step time makes that
    // product the described value again: 0.01 becomes 0.6 per second and divides by 1.01 each
    // step.
    bd.linearDamping = static_cast<float>(b.linearDamping) / kSecondsPerStep;
    bd.angularDamping = static_cast<float>(b.angularDamping) / kSecondsPerStep;
    b2Body* body = world_->CreateBody(&bd);
    for (const fieldsim::ShapeDesc& s : b.shapes) addShape(*body, s);
    bodies_.push_back(body);
    if (b.type == BodyType::Dynamic && b.maxLinearVelocity) {
      caps_.push_back({body, static_cast<float>(*b.maxLinearVelocity) * kMetresPerUnit / kSecondsPerStep});
    }
  }
  for (const fieldsim::FlipperDesc& f : field.flippers) {
    b2BodyDef bd;
    bd.type = b2_kinematicBody;
    bd.position = metres(f.x, f.y);
    b2Body* body = world_->CreateBody(&bd);
    addFlipperOutline(*body, f);
    // The body starts at angle 0 with minRad as its target, so the first steps turn it there if
    // the two differ.
    flippers_.push_back({body, f.left, f.rpfUp, f.rpfDown, f.minRad, f.maxRad, f.minRad});
  }
  // The whole script is checked up front, which is why step can pass over Predict.
  for (const fieldsim::InputEvent& e : field.input) {
    if (e.action == fieldsim::InputAction::Predict) throw std::invalid_argument("Box2D field: no hit prediction");
  }
}

// The engine's rotation law: a fixed turn per step toward the target, the
// last one the exact remainder; a left flipper is mirrored.
void Box2DField::turn(FlipperDrive& f) {
  // The state shown is that of the turn commanded one step earlier.
  f.rotationState = f.nextRotationState;
  const double up = kTwoPi * f.rpfUp;
  const double down = kTwoPi * f.rpfDown;
  const double angle = f.body->GetAngle();
  double w;
  if (!f.left) {
    const double goal = f.targetAngle;
    // With up at 0.1 and the goal at 0.5, an angle of 0.3 turns by the full 0.1, while 0.45 has
    // the goal within reach and turns by the remaining 0.05.
    w = angle + up > goal && angle - down < goal ? goal - angle : angle < goal ? up : -down;
    // Turns this small count as standing still, since the body's angle is a float and seldom meets
    // the goal exactly.
    f.nextRotationState = w > 0.00001 ? 1 : w < -0.00001 ? -1 : 0;
  } else {
    const double goal = -f.targetAngle;
    // Raising a left flipper lowers its angle, so up and down change places and the signs of the
    // state are swapped.
    w = angle + down > goal && angle - up < goal ? goal - angle : angle < goal ? down : -up;
    f.nextRotationState = w < -0.00001 ? 1 : w > 0.00001 ? -1 : 0;
  }
  // A velocity rather than a new angle, so that Box2D sees the flipper moving and passes its
  // motion on to the ball; over one step it adds up to w.
  f.body->SetAngularVelocity(static_cast<float>(w) / kSecondsPerStep);
  if (f.rotationState == 0 && f.autoReturn) {
    f.autoReturn = false;
    f.targetAngle = f.minRad;
  }
}

void Box2DField::step() {
  script_.forEach(frame_, [&](const fieldsim::InputEvent& e) {
    FlipperDrive& f = flippers_[e.flipper];
    switch (e.action) {
      case fieldsim::InputAction::Press:
        f.autoReturn = false;
        f.targetAngle = f.maxRad;
        break;
      case fieldsim::InputAction::Release:
        f.targetAngle = f.minRad;
        break;
      case fieldsim::InputAction::Flip:
        f.autoReturn = true;
        f.targetAngle = f.maxRad;
        break;
      case fieldsim::InputAction::Predict:
        break;
    }
  });
  // Comes after the input, so a press acts in its own frame, and before Step, which integrates the
  // velocities set here.
  for (FlipperDrive& f : flippers_) turn(f);
  world_->Step(kSecondsPerStep, velocityIterations_, positionIterations_);
  // Done after the world step because collisions can speed a ball up. Scaling the vector keeps its
  // direction: 10 m/s with a cap of 4 is multiplied by 0.4.
  for (const SpeedCap& c : caps_) {
    const b2Vec2 v = c.body->GetLinearVelocity();
    const float speed = v.Length();
    if (speed > c.metresPerSecond) c.body->SetLinearVelocity((c.metresPerSecond / speed) * v);
  }
  // Counted last, so the first step plays the events of frame 0.
  ++frame_;
}

// Runs before the solver while a pair touches. Values of 0.3 and 0.6 mix to about 0.42, where
// Box2D by itself would take the larger, 0.6.
void Box2DField::Mixing::PreSolve(b2Contact* contact, const b2Manifold*) {
  contact->SetRestitution(std::sqrt(contact->GetFixtureA()->GetRestitution() * contact->GetFixtureB()->GetRestitution()));
}

Box2DField::Contacts Box2DField::contacts() const {
  Contacts c;
  for (const b2Contact* k = world_->GetContactList(); k != nullptr; k = k->GetNext()) {
    ++c.pairs;
    if (k->IsTouching()) ++c.touching;
  }
  return c;
}

// The index counts the described bodies, without flippers; one out of range throws
// std::out_of_range.
double Box2DField::ballX(std::size_t body) const { return bodies_.at(body)->GetPosition().x / kMetresPerUnit; }
double Box2DField::ballY(std::size_t body) const { return bodies_.at(body)->GetPosition().y / kMetresPerUnit; }

}  // namespace fieldbench
