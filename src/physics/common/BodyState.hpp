#pragma once
// The state both engines' rigid bodies keep alike, as public fields that
// the engine's parts read and write by name: pose, velocities, the
// position correction the solver gathers, limits and damping, mass
// properties (an inverse is 0 where its value is 0), the joint, placement
// and sweep matrices, what flipper hits leave on the body, the step ratio
// of continuous collision, and the links of the world's and the body's
// lists. Derived is the engine's body, Kind its body kinds, Shape its
// shapes, Flipper its flippers and Host what the body is registered with.
#include <cstdint>

namespace physics::common {

template <class Derived, class Kind, class Shape, class Flipper, class Host>
struct BodyState {
  static constexpr double DEFAULT_MAX_LINEAR_VELOCITY = 100;
  // 1.6e-15 below pi/2.
  static constexpr double DEFAULT_MAX_ANGULAR_VELOCITY = 1.570796326794895;

  BodyState(double x0, double y0, Kind kind) noexcept : x(x0), y(y0), type(kind) {}

  double x;
  double y;
  double angle = 0;
  double linearVelocityX = 0;
  double linearVelocityY = 0;
  double angularVelocity = 0;
  // The angular velocity at the last sweep of the shapes.
  double previousAngularVelocity = 0;
  bool usePreviousAngularVelocity = false;
  double pseudoLinearVelocityX = 0;
  double pseudoLinearVelocityY = 0;
  double pseudoAngularVelocity = 0;
  bool limitMaxLinearVelocity = false;
  double maxLinearVelocity = DEFAULT_MAX_LINEAR_VELOCITY;
  bool limitMaxAngularVelocity = false;
  double maxAngularVelocity = DEFAULT_MAX_ANGULAR_VELOCITY;
  bool limitReflectionVelocity = false;
  double maxReflectionVelocity = 100;
  double linearDamping = 0;
  double angularDamping = 0;
  double massFactor = 1;
  double inertiaFactor = 1;
  double mass = 0;
  double invMass = 0;
  double inertia = 0;
  double invInertia = 0;
  Kind type;
  bool disableGravity = false;
  bool useCCD = false;
  double maxStepRatio = 1;
  // The rotation of `angle` for the joints (updateRotationMatrix).
  double rotMatrix00 = 0;
  double rotMatrix01 = 0;
  double rotMatrix10 = 0;
  double rotMatrix11 = 0;
  // The rotation at the shapes' last placement.
  double r00 = 0;
  double r01 = 0;
  double r10 = 0;
  double r11 = 0;
  // The rotation of angle + angularVelocity at the last sweep, and that
  // angle.
  double nr00 = 0;
  double nr01 = 0;
  double nr10 = 0;
  double nr11 = 0;
  double na = 0;
  bool hitByFlipper = false;
  Flipper* lastHitFlipper = nullptr;
  double flipperHitPositionX = 0;
  double flipperHitPositionY = 0;
  // The body's contacts that have contact points now.
  std::int32_t contactCount = 0;
  // What the body is registered with while it is in a world, or none.
  Host* world = nullptr;
  Derived* prev = nullptr;
  Derived* next = nullptr;
  Shape* _shapeList = nullptr;
  Shape* lastShape = nullptr;
};

}  // namespace physics::common
