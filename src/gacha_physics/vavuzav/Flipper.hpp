#pragma once
// The controller of one flipper: it owns a kinematic body carrying one
// flipper outline, turns it about its pivot between a rest angle (`minRad`)
// and a raised angle (`maxRad`) at fixed turns per step, and records
// whether it is swinging up (`rotationState` 1), down (-1) or at rest (0).
// A left flipper's body angles are the negatives of a right one's. The
// contacts read `flipper`, `left`, `rotationState` and `adjuster`.
//
// `predictCollision` tells whether a ball would be struck if the flippers
// swung up now, and where it would then be over NUM_FRAMES_TRACKING steps:
// it runs copies of the ball and the flippers' bodies in the prediction
// world of the ball's world and leaves everything else as it was (each
// flipper's body and rotation state are restored however the prediction
// ends).
#include <cstdint>
#include <memory>
#include <span>

#include "gacha_physics/vavuzav/IFlipperAdjuster.hpp"
#include "gacha_physics/vavuzav/PredictionResult.hpp"

namespace gacha_physics::dynamics {
class Body;
class IBody;
class IWorld;
class World;
}  // namespace gacha_physics::dynamics
namespace gacha_physics::collision::shape {
class ShapeFlipper;
}

namespace gacha_physics::vavuzav {

class Flipper {
 public:
  static constexpr std::int32_t NUM_FRAMES_TRACKING = 30;
  // A prediction's search for a hit gives up (with an error) after this
  // many steps: with finite angles and positive speeds it ends long before.
  static constexpr std::int32_t MAX_PREDICTION_STEPS = 100000;

  // The world the body is added to and removed from (the world's only
  // implementation); none for a flipper that never enters one.
  explicit Flipper(dynamics::IWorld* world = nullptr, double rpfUp = 0.05, double rpfDown = 0.05,
                   double minRad = -0.5235986666666667, double maxRad = 0.5235986666666667);
  ~Flipper();
  Flipper(const Flipper&) = delete;
  Flipper& operator=(const Flipper&) = delete;

  // Builds the body (kinematic, at the pivot, angle 0, continuous collision
  // and the previous angular velocity on) with its outline (local angle 0
  // for a left flipper, π for a right one), taking the current body out of
  // the world first; the new body is not added.
  Flipper& initFlipper(double x, double y, bool left, double length, double rootRadius, double roundRadius);
  void calcAxis();
  void addFlipperToWorld();
  void removeFlipperFromWorld();

  void onPressed();
  void onReleased();
  void upAndDown();
  // One rotation update toward targetAngle, then the auto return.
  void update();
  void updateFlipperRotation(double rpfUp, double rpfDown, double targetAngle);
  void save();
  void restore();

  // Refused before anything changes: a ball in no world ("追加されていない剛体は予測できません"),
  // a flipper without a body ("フリッパーが初期化されていません"), a raised
  // or current angle or a speed that is not finite ("フリッパーの角度が有限ではありません").
  // A search that does not end within MAX_PREDICTION_STEPS fails with
  // "フリッパーの予測が終わりません" (the flippers restored).
  static PredictionResult predictCollision(std::span<Flipper* const> flippers, double rpf, dynamics::IBody& ball);

  dynamics::World* w;
  double rpfUp;
  double rpfDown;
  double minRad;
  double maxRad;
  bool left = false;
  double rootRadius = 0;
  double roundRadius = 0;
  dynamics::Body* flipper = nullptr;
  double targetAngle = 0;
  std::int32_t rotationState = 0;
  bool pressed = false;
  bool autoReturn = false;
  double xAxisX = 0;
  double xAxisY = 0;
  double yAxisX = 0;
  double yAxisY = 0;
  dynamics::Body* flipperSave = nullptr;
  std::int32_t rotationStateSave = 0;
  IFlipperAdjuster* adjuster = nullptr;

 private:
  // What the last initFlipper built (`flipper` outside a prediction); the
  // body goes before its outline.
  std::unique_ptr<collision::shape::ShapeFlipper> shape_;
  std::unique_ptr<dynamics::Body> body_;
};

}  // namespace gacha_physics::vavuzav
