/*
 * Turns a flipper by giving its kinematic body an angular velocity for the next step; the angle
 * itself is never written here. Presses and releases only choose targetAngle, and update then
 * works out the velocity and rotationState that lead there. A prediction runs the same rotation
 * code on cloned bodies by pointing `flipper` at them for a while, so code that turns a flipper
 * must go through `flipper` and not body_.
 */
#include "gacha_physics/vavuzav/Flipper.hpp"

#include <cmath>
#include <numbers>

#include "gacha_physics/collision/shape/ShapeFlipper.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/dynamics/SmallWorld.hpp"
#include "gacha_physics/dynamics/World.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::vavuzav {

namespace {

using MathCompat = ::vavuzav::common::math::MathCompat;
using dynamics::Body;

// Speeds come in turns per step and are turned into radians: 0.05 gives about 0.314.
constexpr double kTurn = 2 * std::numbers::pi;
// A remaining turn of at most this many radians counts as rest, so rounding left over at the
// target does not keep a flipper swinging.
constexpr double kStill = 0.00001;

// Saves every flipper now and restores each when the prediction ends,
// however it ends.
class RestoreOnExit {
 public:
  explicit RestoreOnExit(std::span<Flipper* const> flippers) : flippers_(flippers) {
    for (Flipper* f : flippers_) f->save();
  }
  ~RestoreOnExit() {
    for (Flipper* f : flippers_) f->restore();
  }
  RestoreOnExit(const RestoreOnExit&) = delete;
  RestoreOnExit& operator=(const RestoreOnExit&) = delete;

 private:
  std::span<Flipper* const> flippers_;
};

// Every flipper turns toward its raised angle at `rpf`; true when all of
// them are at rest.
bool raiseAll(std::span<Flipper* const> flippers, double rpf) {
  bool allStill = true;
  // No early exit: each flipper needs its velocity set before the world steps, even once one is
  // known to move.
  for (Flipper* f : flippers) {
    f->updateFlipperRotation(rpf, rpf, f->maxRad);
    if (f->rotationState != 0) allStill = false;
  }
  return allStill;
}

}  // namespace

Flipper::Flipper(dynamics::IWorld* world, double up, double down, double lo, double hi)
    : w(static_cast<dynamics::World*>(world)), rpfUp(up), rpfDown(down), minRad(lo), maxRad(hi) {}

Flipper::~Flipper() {
  // A body still in a world leaves it, so that nothing there dangles.
  if (body_ != nullptr && body_->world != nullptr) body_->world->_removeBody(*body_);
}

Flipper& Flipper::initFlipper(double px, double py, bool isLeft, double length, double root, double round) {
  if (flipper != nullptr) removeFlipperFromWorld();
  left = isLeft;
  rootRadius = root;
  roundRadius = round;
  auto shape = std::make_unique<collision::shape::ShapeFlipper>(root, round, length, this,
                                                                left ? 0.0 : std::numbers::pi);
  auto body = std::make_unique<Body>(px, py, nullptr, dynamics::BodyType::Kinematic);
  body->useCCD = true;
  body->usePreviousAngularVelocity = true;
  body->addShape(*shape);
  // The old body has left the world; nothing else holds it.
  body_ = std::move(body);
  // Replaced after the body, so the old outline is still there while the old body that carried it
  // is destroyed.
  shape_ = std::move(shape);
  flipper = body_.get();
  // The body starts at angle 0, not at rest, so the first updates swing it down to minRad.
  targetAngle = minRad;
  calcAxis();
  return *this;
}

// The axes follow from `left` and minRad alone and must be computed again when either changes. The
// right flipper's are the left's with x negated: at minRad of about -0.524 the x axis is (0.866,
// -0.5) for left and (-0.866, -0.5) for right.
void Flipper::calcAxis() {
  const double s = MathCompat::sin(minRad);
  const double c = MathCompat::cos(minRad);
  if (left) {
    xAxisX = c;
    xAxisY = s;
    yAxisX = -s;
    yAxisY = -c;
  } else {
    xAxisX = -c;
    xAxisY = s;
    yAxisX = s;
    yAxisY = -c;
  }
}

void Flipper::addFlipperToWorld() {
  if (w == nullptr || flipper == nullptr) throw lang::TextError("Internal Error");
  w->_addBody(*flipper);
}

void Flipper::removeFlipperFromWorld() {
  if (w == nullptr || flipper == nullptr) throw lang::TextError("追加されていない剛体は削除できません");
  w->_removeBody(*flipper);
}

void Flipper::onPressed() {
  pressed = true;
  // Cancels a pending automatic return, which would otherwise lower the flipper while it is held.
  autoReturn = false;
  targetAngle = maxRad;
}

void Flipper::onReleased() {
  pressed = false;
  targetAngle = minRad;
}

void Flipper::upAndDown() {
  autoReturn = true;
  targetAngle = maxRad;
}

void Flipper::update() {
  updateFlipperRotation(rpfUp, rpfDown, targetAngle);
  // The return waits for an update that finds the flipper already at its target, and the way down
  // starts with the update after that.
  if (rotationState == 0 && autoReturn) {
    autoReturn = false;
    targetAngle = minRad;
  }
}

void Flipper::updateFlipperRotation(double up, double down, double target) {
  const double u = kTurn * up;
  const double d = kTurn * down;
  const double a = flipper->angle;
  double av = 0;
  if (!left) {
    // Within one step of the target from either side, the velocity is exactly the remaining angle,
    // so the flipper lands without overshooting. With the defaults, a right flipper rising from
    // -0.524 turns 0.314 three times to 0.419 and then 0.105.
    if (a + u > target && a - d < target) {
      av = target - a;
    } else {
      av = a < target ? u : -d;
    }
    rotationState = av > kStill ? 1 : av < -kStill ? -1 : 0;
  } else {
    // The mirrored case: the target is negated, and rising lowers the angle, so `up` limits the
    // negative turn and `down` the positive one. From angle 0 toward 0.524 the velocity is -0.314
    // and the state 1.
    if (a + d > -target && a - u < -target) {
      av = -target - a;
    } else {
      av = a < -target ? d : -u;
    }
    rotationState = av < -kStill ? 1 : av > kStill ? -1 : 0;
  }
  flipper->angularVelocity = av;
}

// There is one slot, so a second save before restore overwrites the first. The body's own angle
// and velocity are not saved; a prediction changes them only on clones.
void Flipper::save() {
  flipperSave = flipper;
  rotationStateSave = rotationState;
}

void Flipper::restore() {
  flipper = flipperSave;
  rotationState = rotationStateSave;
}

PredictionResult Flipper::predictCollision(std::span<Flipper* const> flippers, double rpf, dynamics::IBody& ib) {
  auto& ball = static_cast<Body&>(ib);
  dynamics::World* world = ball.world;
  if (world == nullptr) throw lang::TextError("追加されていない剛体は予測できません");
  if (!std::isfinite(rpf)) throw lang::TextError("フリッパーの角度が有限ではありません");
  for (const Flipper* f : flippers) {
    if (f->flipper == nullptr) throw lang::TextError("フリッパーが初期化されていません");
    // Toward a target that is not a number the turn never ends.
    if (!std::isfinite(f->maxRad) || !std::isfinite(f->flipper->angle)) {
      throw lang::TextError("フリッパーの角度が有限ではありません");
    }
  }

  // Must exist before any `flipper` is redirected: an error thrown later would otherwise leave the
  // flippers pointing at prediction copies.
  const RestoreOnExit restore(flippers);
  dynamics::SmallWorld& small = world->smallWorld;
  // The prediction world is reused from call to call, so it takes the current gravity and is
  // emptied first.
  small.gravityX = world->gravityX;
  small.gravityY = world->gravityY;
  small.clear();
  Body& copy = small.keep(ball.clone());
  small.addBody(copy);
  for (Flipper* f : flippers) {
    Body& c = small.keep(f->flipper->clone());
    small.addBody(c);
    // From here on raiseAll turns the copy. It passes maxRad itself, so targetAngle and autoReturn
    // stay untouched.
    f->flipper = &c;
  }

  bool hit = false;
  for (std::int32_t steps = 0; !hit; ++steps) {
    // Checked before stepping: flippers already raised and still end the search with no hit, even
    // if the ball would later fall on them.
    if (raiseAll(flippers, rpf)) break;
    if (steps == MAX_PREDICTION_STEPS) throw lang::TextError("フリッパーの予測が終わりません");
    small.step();
    for (const Flipper* f : flippers) {
      if (small.isBodyContactCreated(copy, f->flipper)) {
        hit = true;
        break;
      }
    }
  }

  PredictionResult result;
  result.willCollide = hit;
  if (hit) {
    result.xs.reserve(NUM_FRAMES_TRACKING);
    result.ys.reserve(NUM_FRAMES_TRACKING);
    for (std::int32_t i = 0; i < NUM_FRAMES_TRACKING; ++i) {
      // Recorded before the step, so the first position is the one at the moment of contact and
      // the last is 29 steps later. The flippers keep swinging meanwhile.
      result.xs.push_back(copy.x);
      result.ys.push_back(copy.y);
      raiseAll(flippers, rpf);
      small.step(true);
    }
  }
  return result;
}

}  // namespace gacha_physics::vavuzav
