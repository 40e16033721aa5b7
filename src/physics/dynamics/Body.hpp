#pragma once
// A rigid body of the battle physics engine: pose, velocity, the correction
// velocity the solver fills, mass from its shapes, optional caps and
// damping, what flipper hits leave on it, and the step ratio of the
// continuous pass. It keeps its shapes' world poses and boxes in step with
// its own pose.
//
// Units: one step is the unit of time; velocities are displacements per
// step, angles radians. Every sine, cosine and square root is the six-decimal
// one of MathFixed, and the linear velocity is cut to six decimals at every
// integration.
//
// The body links its shapes (an intrusive list in order of addition) and
// owns none of them, except the copies that `clone` and `cloneShapes` make.
#include <cstdint>
#include <memory>
#include <vector>

#include "physics/collision/shape/Shape.hpp"
#include "physics/dynamics/BodyType.hpp"
#include "physics/dynamics/IBody.hpp"
#include "physics/util/TrigMemo.hpp"

namespace physics::vavuzav {
class Flipper;
}

namespace physics::dynamics {

class ShapeHost;

class Body : public IBody {
 public:
  using Shape = collision::shape::Shape;

  static constexpr double DEFAULT_MAX_LINEAR_VELOCITY = 100;
  // A hair below the exact pi/2.
  static constexpr double DEFAULT_MAX_ANGULAR_VELOCITY = 1.570796326794895;

  explicit Body(double x = 0, double y = 0, Shape* shape = nullptr, BodyType type = BodyType::Dynamic);
  ~Body() override;

  void addShape(Shape& shape);
  // Throws "追加されていないShapeを削除できません" for a shape of another body or
  // of none.
  void removeShape(Shape& shape);
  void addShapePeek(collision::shape::IShape& shape) override;
  void removeShapePeek(collision::shape::IShape& shape) override;

  void updateMass() override;
  void updateRotationMatrix();
  void syncShapes() override;
  void syncShapesCCD();
  void integrate(double ratio);

  // A new body with the same state and copies of the shapes, in no world.
  std::unique_ptr<Body> clone() const override;
  // Adds a copy of each shape, in body order, to the target, which owns the
  // copies.
  void cloneShapes(Body& target) const;

  collision::shape::IShape* get_shapeList() const override { return _shapeList; }
  IBody* get_prevBody() const override { return prev; }
  IBody* get_nextBody() const override { return next; }

  double x;
  double y;
  double angle = 0;
  double linearVelocityX = 0;
  double linearVelocityY = 0;
  double angularVelocity = 0;
  double previousAngularVelocity = 0;
  bool usePreviousAngularVelocity = false;
  double pseudoLinearVelocityX = 0;
  double pseudoLinearVelocityY = 0;
  double pseudoAngularVelocity = 0;
  bool higherPositionCorrectionPriority = false;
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
  // 0 stands for infinite in the inverses.
  double mass = 0;
  double invMass = 0;
  double inertia = 0;
  double invInertia = 0;
  BodyType type;
  bool disableGravity = false;
  bool useCCD = false;
  double maxStepRatio = 1;
  // Rotation by `angle` for joints (updateRotationMatrix).
  double rotMatrix00 = 0;
  double rotMatrix01 = 0;
  double rotMatrix10 = 0;
  double rotMatrix11 = 0;
  // Rotation of the shapes' present pose, refreshed by every shape sync.
  double r00 = 0;
  double r01 = 0;
  double r10 = 0;
  double r11 = 0;
  // Rotation one velocity step ahead, refreshed by syncShapesCCD.
  double nr00 = 0;
  double nr01 = 0;
  double nr10 = 0;
  double nr11 = 0;
  double na = 0;
  bool hitByFlipper = false;
  vavuzav::Flipper* lastHitFlipper = nullptr;
  double flipperHitPositionX = 0;
  double flipperHitPositionY = 0;
  std::int32_t contactCount = 0;
  // The world the body is in (its shapes are registered there), or none.
  ShapeHost* world = nullptr;
  Body* prev = nullptr;
  Body* next = nullptr;
  Shape* _shapeList = nullptr;
  Shape* lastShape = nullptr;

 private:
  // Places one shape at the present pose with r00..r11 as they stand.
  void updateShapePose(Shape& s);

  std::vector<std::unique_ptr<Shape>> ownedCopies_;
  // The rotations of the last angles synced.
  util::TrigMemo trig_;
};

}  // namespace physics::dynamics
