#pragma once
// A player's flipper: a kinematic body carrying one flipper shape that
// turns about its pivot between a rest angle (`minRad`) and a raised angle
// (`maxRad`) at a fixed number of turns per step, rising at `rpfUp` and
// falling at `rpfDown`.
//
// A right flipper's body angle moves toward `targetAngle` and rises with
// increasing angle; a left flipper is mirrored: its body moves toward
// -`targetAngle` and rises with decreasing angle. A left flipper's shape
// points along the body's angle, a right one's the opposite way.
//
// The owner calls `update` once before every world step. After each turn
// `nextRotationState` describes the velocity just set and `rotationState`
// the one set by the turn before, that is the motion of the step just
// taken (1 rising, -1 falling, 0 still); the contacts of the following
// step read `rotationState` to recognise a strike.
//
// `predictCollision` runs the world's prediction world forward from the
// present state to tell whether raising the flippers now would strike the
// ball hard, and where the ball would be; it puts back everything it
// changed on the flippers before it returns (or throws).
//
// The flipper owns its body and shape. Destroying a flipper whose body is
// in a world takes the body out first.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "physics/vavuzav/FlipperState.hpp"
#include "physics/vavuzav/PredictionResult.hpp"

namespace physics::collision::shape {
class ShapeFlipper;
}
namespace physics::dynamics {
class Body;
class World;
}  // namespace physics::dynamics

namespace physics::vavuzav {

class IFlipperAdjuster;

class Flipper {
 public:
  // A coordinate of the ball's track by frame number.
  using Track = std::function<double(std::int32_t frame)>;

  // Positions recorded after a predicted hit.
  static constexpr std::int32_t NUM_FRAMES_TRACKING = 2;
  // The ball speed that makes a predicted touch a hit.
  static constexpr double FLIPPER_HIT_VELOCITY_THRESHOLD = 5;
  // Steps after which a prediction that has neither hit nor come to rest is
  // refused: no finite rise takes that long at a rate that still counts as
  // motion in any field of this game.
  static constexpr std::int32_t MAX_PREDICTION_STEPS = 100000;

  // A flipper of no world, as the engine's own parts and their tests make
  // it: a record whose fields they set by hand. Adding its body to a world
  // or taking it out fails ("Internal Error").
  Flipper();
  // 3.141592 / 6, a hair below pi / 6.
  explicit Flipper(dynamics::World& world, double rpfUp = 0.05, double rpfDown = 0.05,
                   double minRad = -0.5235986666666667, double maxRad = 0.5235986666666667);
  ~Flipper();
  Flipper(const Flipper&) = delete;
  Flipper& operator=(const Flipper&) = delete;

  // Makes the body (not yet in the world) at (x, y) with its shape. A body
  // made before is taken out of the world first, which fails there
  // ("追加されていない剛体は削除できません") when it was never added; a shape
  // whose radii and length break its rules fails in its constructor.
  Flipper& initFlipper(double x, double y, bool left, double length, double rootRadius, double roundRadius);
  void addFlipperToWorld();
  void removeFlipperFromWorld();
  // The frame in which the reflection tuning measures the ball's position,
  // from the rest angle (used as it comes, not made orthonormal).
  void calcAxis();

  void onPressed() noexcept;
  void onReleased() noexcept;
  // One automatic flip that falls back by itself.
  void upAndDown() noexcept;
  void update() noexcept;
  // The rotation law: turns per step while rising and falling, toward the
  // target; the last turn is the exact remainder.
  void updateFlipperRotation(double up, double down, double target) noexcept;

  // Raises every flipper at `speed` turns per step, whatever its target,
  // in the prediction world of the ball's world, until the ball copy meets
  // a flipper faster than the hit threshold (a hit) or every flipper stands
  // still. With the two track functions (both or neither: else
  // "X座標とY座標は同時に指定する必要があります") the ball copy follows the
  // track, at rest, until it first touches a flipper. Throws
  // "フリッパーの角度が有限ではありません" when a flipper's raised angle or its
  // body's angle is not finite, "フリッパーの予測が終わりません" after
  // MAX_PREDICTION_STEPS steps, "フリッパーが初期化されていません" for a
  // flipper without a body and "追加されていない剛体は予測できません" for a
  // ball in no world.
  static PredictionResult predictCollision(std::span<Flipper* const> flippers, double speed, dynamics::Body& ball,
                                           const Track& xOf = {}, const Track& yOf = {}, std::int32_t startFrame = 0);

  dynamics::World* w = nullptr;
  double rpfUp = 0.05;
  double rpfDown = 0.05;
  double minRad = -0.5235986666666667;
  double maxRad = 0.5235986666666667;
  double targetAngle = 0;
  std::int32_t rotationState = 0;
  std::int32_t nextRotationState = 0;
  // A left flipper strikes with its shape's lower face, a right one with
  // its upper face.
  bool left = false;
  double rootRadius = 0;
  double roundRadius = 0;
  bool pressed = false;
  bool autoReturn = false;
  double xAxisX = 0;
  double xAxisY = 0;
  double yAxisX = 0;
  double yAxisY = 0;
  // The flipper's own body; a prediction puts a copy in its place while it
  // runs.
  dynamics::Body* flipper = nullptr;
  // Set by the owner. Without one a strike is recorded but the ball's
  // velocity is left as solved.
  IFlipperAdjuster* adjuster = nullptr;
  FlipperState state{*this};

 private:
  std::unique_ptr<collision::shape::ShapeFlipper> shape_;
  std::unique_ptr<dynamics::Body> body_;
};

}  // namespace physics::vavuzav
