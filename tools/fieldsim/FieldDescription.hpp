#pragma once
// A field as the simulator reads it: the world's settings, bodies with
// their shapes, flippers with their tuning tables, and the input script.
// Plain values; FieldJson reads them from a file and FieldScene builds the
// engine's objects from them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "physics/collision/broadphase/BroadPhaseType.hpp"
#include "physics/dynamics/BodyType.hpp"

namespace fieldsim {

enum class ShapeKind { Circle, Line, Rect, Sector, Donut, Wifi };

struct ShapeDesc {
  ShapeKind kind = ShapeKind::Circle;
  // Pose in the body's frame (lines give their end points there instead).
  double x = 0;
  double y = 0;
  double angle = 0;
  // Circle, sector, donut, wifi.
  double radius = 0;
  // Donut, wifi.
  double lineWidth = 0;
  // Wifi.
  double openAngle = 0;
  // Sector.
  double centralAngle = 0;
  // Rect.
  double width = 0;
  double height = 0;
  // Line.
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  std::int32_t oneSide = 0;
  double density = 1;
  std::optional<double> friction;
  std::optional<double> restitution;
};

struct BodyDesc {
  physics::dynamics::BodyType type = physics::dynamics::BodyType::Static;
  double x = 0;
  double y = 0;
  double angle = 0;
  double vx = 0;
  double vy = 0;
  double angularVelocity = 0;
  bool ccd = false;
  bool disableGravity = false;
  double linearDamping = 0;
  double angularDamping = 0;
  std::optional<double> maxLinearVelocity;
  std::vector<ShapeDesc> shapes;
};

struct AdjusterDesc {
  std::vector<double> r;
  // Radians, ascending in [0, 2 pi).
  std::vector<double> theta;
  // [r sample][theta sample]; degrees.
  std::vector<std::vector<double>> targetAngles;
  std::vector<std::vector<double>> angleCoefficients;
  // (scale, offset).
  std::vector<std::vector<std::pair<double, double>>> velocity;
};

struct FlipperDesc {
  std::string name;
  bool left = false;
  double x = 0;
  double y = 0;
  double length = 0;
  double rootRadius = 0;
  double roundRadius = 0;
  double rpfUp = 0.05;
  double rpfDown = 0.05;
  double minRad = -0.5235986666666667;
  double maxRad = 0.5235986666666667;
  std::optional<double> friction;
  std::optional<double> restitution;
  std::optional<AdjusterDesc> adjuster;
};

enum class InputAction { Press, Release, Flip, Predict };

// Applied before the step of its frame (frames count from 0), in file
// order among the events of one frame. With `repeatInput` P the script
// covers frames 0 to P - 1 and fires again every P frames.
struct InputEvent {
  std::int32_t frame = 0;
  InputAction action = InputAction::Press;
  // Press, release, flip: the flipper's index.
  std::size_t flipper = 0;
  // Predict: every flipper rises at `speed` turns per step; the ball is a
  // body index.
  double speed = 0.05;
  std::size_t ball = 0;
};

struct FieldDesc {
  std::string name;
  physics::collision::broadphase::BroadPhaseType broadPhase =
      physics::collision::broadphase::BroadPhaseType::SelectiveSweep;
  double gravityX = 0;
  double gravityY = 0.1;
  std::int32_t iterations = 10;
  std::int32_t steps = 0;
  std::vector<BodyDesc> bodies;
  std::vector<FlipperDesc> flippers;
  std::vector<InputEvent> input;
  // 0: the script runs once.
  std::int32_t repeatInput = 0;
};

}  // namespace fieldsim
