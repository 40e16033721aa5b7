/*
 * Drives a flipper by setting its body's angular velocity before each step; the world's step does
 * the turning. Pressing and releasing only choose targetAngle, which update turns into a velocity
 * through updateFlipperRotation. Hit prediction applies the same rotation law to cloned bodies in
 * the world's smallWorld, with the flippers' body pointers redirected to the clones until it ends.
 * initFlipper must run before anything that uses the body.
 */
#include "physics/vavuzav/Flipper.hpp"

#include <cmath>

#include "lang/TextError.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/dynamics/SmallWorld.hpp"
#include "physics/dynamics/World.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::vavuzav {

namespace {

using MathFixed = ::vavuzav::common::math::MathFixed;
using dynamics::Body;
using dynamics::BodyType;

constexpr double kPi = 3.141592653589793;

// Puts every flipper's saved state back however the prediction ends.
class RestoreOnExit {
 public:
  // Each flipper has a single saved slot, so a second prediction over the same flippers must not
  // start inside this one.
  explicit RestoreOnExit(std::span<Flipper* const> flippers) : flippers_(flippers) {
    for (Flipper* f : flippers_) f->state.save();
  }
  ~RestoreOnExit() {
    for (Flipper* f : flippers_) f->state.restore();
  }
  RestoreOnExit(const RestoreOnExit&) = delete;
  RestoreOnExit& operator=(const RestoreOnExit&) = delete;

 private:
  std::span<Flipper* const> flippers_;
};

// Turns every flipper toward its raised angle; true when all of them stood
// still in the step just taken and will stand still in the next.
bool raiseAll(std::span<Flipper* const> flippers, double speed) noexcept {
  // Both states are needed: at the first call from rest rotationState is 0 but nextRotationState
  // already 1, and at the end of the rise it is the reverse.
  bool allStill = true;
  for (Flipper* f : flippers) {
    f->updateFlipperRotation(speed, speed, f->maxRad);
    if (f->rotationState != 0 || f->nextRotationState != 0) allStill = false;
  }
  return allStill;
}

}  // namespace

Flipper::Flipper() = default;

Flipper::Flipper(dynamics::World& world, double up, double down, double min, double max)
    : w(&world), rpfUp(up), rpfDown(down), minRad(min), maxRad(max) {}

Flipper::~Flipper() {
  // A world destroyed first has let the body go already.
  if (body_ != nullptr && body_->world != nullptr) {
    if (auto* world = dynamic_cast<dynamics::World*>(body_->world)) world->_removeBody(*body_);
  }
}

Flipper& Flipper::initFlipper(double x, double y, bool left0, double length, double root, double round) {
  if (flipper != nullptr) removeFlipperFromWorld();
  left = left0;
  rootRadius = root;
  roundRadius = round;
  auto body = std::make_unique<Body>(x, y, nullptr, BodyType::Kinematic);
  body->useCCD = true;
  body->usePreviousAngularVelocity = true;
  auto shape = std::make_unique<collision::shape::ShapeFlipper>(root, round, length, this, left ? 0 : kPi, 1);
  body->addShape(*shape);
  // The old body goes before its shape.
  body_ = std::move(body);
  shape_ = std::move(shape);
  flipper = body_.get();
  targetAngle = minRad;
  calcAxis();
  return *this;
}

void Flipper::addFlipperToWorld() {
  if (flipper == nullptr) throw lang::TextError("フリッパーが初期化されていません");
  if (w == nullptr) throw lang::TextError("Internal Error");
  w->_addBody(*flipper);
}

void Flipper::removeFlipperFromWorld() {
  if (flipper == nullptr) throw lang::TextError("フリッパーが初期化されていません");
  if (w == nullptr) throw lang::TextError("Internal Error");
  w->_removeBody(*flipper);
}

void Flipper::calcAxis() {
  const double s = MathFixed::sin(minRad);
  const double c = MathFixed::cos(minRad);
  // The two frames mirror each other in x: with minRad at -0.5236 the left xAxis is (0.866, -0.5),
  // the right one (-0.866, -0.5).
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

void Flipper::onPressed() noexcept {
  pressed = true;
  // Left set, this flag would let update swap the target back to minRad while the flipper is held.
  autoReturn = false;
  targetAngle = maxRad;
}

void Flipper::onReleased() noexcept {
  pressed = false;
  targetAngle = minRad;
}

void Flipper::upAndDown() noexcept {
  autoReturn = true;
  targetAngle = maxRad;
}

void Flipper::update() noexcept {
  updateFlipperRotation(rpfUp, rpfDown, targetAngle);
  if (rotationState == 0 && autoReturn) {
    autoReturn = false;
    targetAngle = minRad;
  }
}

void Flipper::updateFlipperRotation(double up, double down, double target) noexcept {
  rotationState = nextRotationState;
  const double u = 2 * kPi * up;
  const double d = 2 * kPi * down;
  const double theta = flipper->angle;
  double omega;
  if (!left) {
    // Within one turn of the target the exact remainder is used, so the flipper does not
    // overshoot. With up at 0.05, u is 0.31416: from -0.5236 to 0.5236 a right flipper makes three
    // full turns to 0.4189, then one of 0.1047.
    if (theta + u > target && theta - d < target) {
      omega = target - theta;
    } else {
      omega = theta < target ? u : -d;
    }
    // A remainder within 0.00001 is still applied but counts as standing still.
    nextRotationState = omega > 0.00001 ? 1 : omega < -0.00001 ? -1 : 0;
  } else {
    // Rising lowers a left flipper's angle, so u and d change sides and the state's signs flip: on
    // the way from 0.5236 to -0.5236, omega is -0.31416 and the state 1.
    const double goal = -target;
    if (theta + d > goal && theta - u < goal) {
      omega = goal - theta;
    } else {
      omega = theta < goal ? d : -u;
    }
    nextRotationState = omega < -0.00001 ? 1 : omega > 0.00001 ? -1 : 0;
  }
  flipper->angularVelocity = omega;
}

PredictionResult Flipper::predictCollision(std::span<Flipper* const> flippers, double speed, Body& ball,
                                           const Track& xOf, const Track& yOf, std::int32_t startFrame) {
  const bool tracked = static_cast<bool>(xOf);
  if (tracked != static_cast<bool>(yOf)) throw lang::TextError("X座標とY座標は同時に指定する必要があります");
  auto* world = dynamic_cast<dynamics::World*>(ball.world);
  if (world == nullptr) throw lang::TextError("追加されていない剛体は予測できません");
  for (const Flipper* f : flippers) {
    if (f->flipper == nullptr) throw lang::TextError("フリッパーが初期化されていません");
    // Toward a target that is not a number the turn never ends.
    if (!std::isfinite(f->maxRad) || !std::isfinite(f->flipper->angle)) {
      throw lang::TextError("フリッパーの角度が有限ではありません");
    }
  }

  // Must precede the pointer swaps below, so that the real bodies are what is saved; a throw
  // inside the loop then still puts them back.
  const RestoreOnExit restore(flippers);
  dynamics::SmallWorld& small = world->smallWorld;
  small.gravityX = world->gravityX;
  small.gravityY = world->gravityY;
  small.clear();
  Body& copy = small.adopt(ball.clone());
  for (Flipper* f : flippers) f->flipper = &small.adopt(f->flipper->clone());

  std::int32_t frame = startFrame;
  bool hit = false;
  bool touched = false;
  const double a0 = copy.angle;
  const double threshold = FLIPPER_HIT_VELOCITY_THRESHOLD * FLIPPER_HIT_VELOCITY_THRESHOLD;
  for (std::int32_t steps = 0; !hit; ++steps) {
    const bool allStill = raiseAll(flippers, speed);
    // Until the first touch the ball is put back on its track before every step. After it the ball
    // moves freely, even if that touch was too slow to be a hit.
    if (!touched && tracked) {
      copy.x = xOf(frame);
      copy.y = yOf(frame);
      copy.angle = a0;
      copy.linearVelocityX = 0;
      copy.linearVelocityY = 0;
      copy.angularVelocity = 0;
      copy.syncShapes();
    }
    frame = frame + 1;
    // Tested before stepping, so flippers already raised and at rest end the prediction with no
    // step and no hit.
    if (allStill) break;
    if (steps == MAX_PREDICTION_STEPS) throw lang::TextError("フリッパーの予測が終わりません");
    small.step();
    for (Flipper* f : flippers) {
      if (small.bodiesColliding(copy, f->flipper)) {
        touched = true;
        const double speed2 = copy.linearVelocityX * copy.linearVelocityX + copy.linearVelocityY * copy.linearVelocityY;
        // Squares are compared, 25 for a threshold of 5; a ball at exactly 5 is no hit.
        if (speed2 > threshold) {
          hit = true;
          break;
        }
      }
    }
  }

  PredictionResult result;
  result.willCollide = hit;
  if (hit) {
    // Positions are recorded before each step, giving the hit step's and the next one's; without a
    // hit both vectors stay empty.
    for (std::int32_t i = 0; i < NUM_FRAMES_TRACKING; ++i) {
      result.xs.push_back(copy.x);
      result.ys.push_back(copy.y);
      raiseAll(flippers, speed);
      small.step(true);
    }
  }
  return result;
}

}  // namespace physics::vavuzav
