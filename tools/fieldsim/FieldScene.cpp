/*
 * Turns a field description into a running engine world and drives it frame by frame. The
 * constructor builds bodies with their shapes first and flippers second, and keeps raw pointers in
 * description order, because input events name their targets by those indices. A step applies the
 * current frame's events, updates the flippers, steps the world and then advances the frame
 * counter, which is why the CSV writer subtracts one. Engine errors raised while making a shape or
 * initialising a flipper leave the constructor as FieldError with the member's path in front.
 */
#include "FieldScene.hpp"

#include <bit>
#include <cstdio>

#include "FieldJson.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeDonut.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/collision/shape/ShapeSector.hpp"
#include "physics/collision/shape/ShapeWifi.hpp"

namespace fieldsim {

namespace {

using physics::collision::shape::Shape;
using physics::dynamics::Body;

std::unique_ptr<Shape> makeShape(const ShapeDesc& s) {
  namespace sh = physics::collision::shape;
  std::unique_ptr<Shape> out;
  switch (s.kind) {
    case ShapeKind::Circle:
      out = std::make_unique<sh::ShapeCircle>(s.radius, s.density);
      break;
    // A line carries its placement in its two end points, so it returns early and skips the local
    // position and angle set below.
    case ShapeKind::Line:
      return std::make_unique<sh::ShapeLine>(s.x1, s.y1, s.x2, s.y2, s.oneSide);
    case ShapeKind::Rect:
      out = std::make_unique<sh::ShapeRect>(s.width, s.height, s.density);
      break;
    case ShapeKind::Sector:
      out = std::make_unique<sh::ShapeSector>(s.radius, s.centralAngle, s.density);
      break;
    case ShapeKind::Donut:
      out = std::make_unique<sh::ShapeDonut>(s.radius, s.lineWidth);
      break;
    case ShapeKind::Wifi:
      out = std::make_unique<sh::ShapeWifi>(s.radius, s.lineWidth, s.openAngle);
      break;
  }
  out->xLocal = s.x;
  out->yLocal = s.y;
  out->angleLocal = s.angle;
  return out;
}

// A member left out of the description keeps the value the engine's own constructor gave the
// shape; an explicit 0 is still written, since the test is for presence and not for value.
void material(Shape& shape, const std::optional<double>& friction, const std::optional<double>& restitution) {
  if (friction) shape.friction = *friction;
  if (restitution) shape.restitution = *restitution;
}

// Runs f and puts the path before the text of an engine error, so "bad radius" from the first
// shape of the second body reads "bodies[1].shapes[0]: bad radius". Other exception types pass
// through unchanged. The plain auto return type drops references, so a callable that returns one
// would have its result copied.
template <class F>
auto named(const std::string& path, F&& f) {
  try {
    return f();
  } catch (const lang::TextError& e) {
    throw FieldError(path + ": " + e.text());
  }
}

// Rows follow the r axis and columns the theta axis. With targetAngles [[0, 10], [20, 30]], row 1
// and column 0 receive 20. The nested lists are indexed without a check here, so each needs at
// least r.size() rows of theta.size() entries, and the adjuster must have been constructed with
// the same two sizes.
void configureAdjuster(physics::vavuzav::FlipperAdjuster& a, const AdjusterDesc& d) {
  a.rAxis = d.r;
  a.thetaAxis = d.theta;
  for (std::size_t i = 0; i < d.r.size(); ++i) {
    for (std::size_t j = 0; j < d.theta.size(); ++j) {
      const auto row = static_cast<std::int32_t>(i);
      const auto column = static_cast<std::int32_t>(j);
      a.setTargetAngle(row, column, d.targetAngles[i][j]);
      a.setAngleAdjustmentCoefficient(row, column, d.angleCoefficients[i][j]);
      a.setVelocityAdjustmentCoefficient(row, column, d.velocity[i][j].first, d.velocity[i][j].second);
    }
  }
}

}  // namespace

// Feeds the eight bytes lowest first by shifting, so the hash does not depend on the host's byte
// order. It works on bits, not on numeric equality: 0.0 and -0.0 compare equal but hash
// differently. The order of calls matters too.
void StateHash::add(double v) noexcept {
  auto bits = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) {
    h_ ^= bits & 0xFF;
    h_ *= 1099511628211ull;
    bits >>= 8;
  }
}

std::string StateHash::hex() const {
  // Sixteen hex digits and the terminating null; the padding keeps leading zeros, so 255 gives
  // 00000000000000ff.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
  return buf;
}

FieldScene::FieldScene(const FieldDesc& field) : script_(field) {
  world_ =
      std::make_unique<physics::dynamics::World>(field.broadPhase, field.gravityX, field.gravityY, field.iterations);
  for (std::size_t i = 0; i < field.bodies.size(); ++i) {
    const BodyDesc& d = field.bodies[i];
    const std::string path = "bodies[" + std::to_string(i) + "]";
    auto body = std::make_unique<Body>(d.x, d.y, nullptr, d.type);
    body->angle = d.angle;
    body->linearVelocityX = d.vx;
    body->linearVelocityY = d.vy;
    body->angularVelocity = d.angularVelocity;
    body->useCCD = d.ccd;
    body->disableGravity = d.disableGravity;
    body->linearDamping = d.linearDamping;
    body->angularDamping = d.angularDamping;
    if (d.maxLinearVelocity) {
      body->limitMaxLinearVelocity = true;
      body->maxLinearVelocity = *d.maxLinearVelocity;
    }
    for (std::size_t j = 0; j < d.shapes.size(); ++j) {
      const ShapeDesc& s = d.shapes[j];
      std::unique_ptr<Shape> shape = named(path + ".shapes[" + std::to_string(j) + "]", [&] { return makeShape(s); });
      material(*shape, s.friction, s.restitution);
      // The body is handed a reference while shapes_ keeps ownership. Moving the unique_ptr does
      // not move the shape itself, so the address stays valid.
      body->addShape(*shape);
      shapes_.push_back(std::move(shape));
    }
    world_->_addBody(*body);
    // The raw pointer must be taken before the move on the next line, which leaves body null.
    bodyOrder_.push_back(body.get());
    ownedBodies_.push_back(std::move(body));
  }
  for (std::size_t i = 0; i < field.flippers.size(); ++i) {
    const FlipperDesc& d = field.flippers[i];
    const std::string path = "flippers[" + std::to_string(i) + "]";
    auto flipper = std::make_unique<physics::vavuzav::Flipper>(*world_, d.rpfUp, d.rpfDown, d.minRad, d.maxRad);
    // Returns an address because named would otherwise copy the object that initFlipper refers to;
    // the pointer itself is not used.
    named(path, [&] { return &flipper->initFlipper(d.x, d.y, d.left, d.length, d.rootRadius, d.roundRadius); });
    material(*flipper->flipper->_shapeList, d.friction, d.restitution);
    if (d.adjuster) {
      auto a = std::make_unique<physics::vavuzav::FlipperAdjuster>(static_cast<std::int32_t>(d.adjuster->r.size()),
                                                                   static_cast<std::int32_t>(d.adjuster->theta.size()));
      configureAdjuster(*a, *d.adjuster);
      adjusterNote_.prepare(*a);
      // A borrowed pointer: adjusters_ owns the table and is declared before ownedFlippers_, so
      // the flippers are destroyed first.
      flipper->adjuster = a.get();
      adjusters_.push_back(std::move(a));
    }
    flipper->addFlipperToWorld();
    flipperOrder_.push_back(flipper.get());
    ownedFlippers_.push_back(std::move(flipper));
  }
}

// The indices are used unchecked, so they must already be valid. For a prediction, ball counts the
// description's bodies, not positions in the world's list, and all flippers take part whatever
// e.flipper holds.
void FieldScene::apply(const InputEvent& e) {
  switch (e.action) {
    case InputAction::Press:
      flipperOrder_[e.flipper]->onPressed();
      break;
    case InputAction::Release:
      flipperOrder_[e.flipper]->onReleased();
      break;
    case InputAction::Flip:
      flipperOrder_[e.flipper]->upAndDown();
      break;
    case InputAction::Predict:
      predictions_.push_back(
          {frame_, physics::vavuzav::Flipper::predictCollision(flipperOrder_, e.speed, *bodyOrder_[e.ball])});
      break;
  }
}

// Input comes first so that a press is seen by the same frame's flipper update. Counting starts at
// 0, so an event for frame 60 acts on the state left by 60 steps, frames 0 to 59.
void FieldScene::step() {
  script_.forEach(frame_, [this](const InputEvent& e) { apply(e); });
  for (physics::vavuzav::Flipper* f : flipperOrder_) f->update();
  world_->step();
  ++frame_;
}

void FieldScene::writeCsvHeader(std::ostream& out) { out << "frame,body,x,y,angle,vx,vy,angularVelocity\n"; }

// The counter has already moved on when rows are written: after the first step frame_ is 1 and the
// rows say 0. The body column is the position in the world's list, which need not match the index
// in the description.
void FieldScene::writeCsvRows(std::ostream& out) const {
  std::int32_t index = 0;
  for (const Body* b = world_->_bodyList; b != nullptr; b = b->next, ++index) {
    out << (frame_ - 1) << ',' << index << ',' << lang::numberToText(b->x) << ',' << lang::numberToText(b->y) << ','
        << lang::numberToText(b->angle) << ',' << lang::numberToText(b->linearVelocityX) << ','
        << lang::numberToText(b->linearVelocityY) << ',' << lang::numberToText(b->angularVelocity) << '\n';
  }
}

}  // namespace fieldsim
