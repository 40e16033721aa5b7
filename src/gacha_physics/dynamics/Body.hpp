#pragma once
// A rigid body of the gacha ball's engine: pose, velocities, the position
// correction the contact solver gathers, mass summed from its shapes about
// the body's origin, optional caps and damping, what flipper hits leave on
// it, and the step ratio of continuous collision. It places its shapes in
// the world from its pose.
//
// Units: one step is the unit of time; velocities are displacements per
// step, angles radians. Every sine, cosine and square root is MathCompat's.
//
// The body links its shapes (in order of addition) and owns none of them,
// except the copies that `clone` and `cloneShapes` make for the target.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gacha_physics/collision/shape/Shape.hpp"
#include "gacha_physics/dynamics/BodyType.hpp"
#include "gacha_physics/dynamics/IBody.hpp"

namespace gacha_physics::vavuzav {
class Flipper;
}

namespace gacha_physics::dynamics {

class World;

class Body final : public IBody {
 public:
  using Shape = collision::shape::Shape;

  static constexpr double DEFAULT_MAX_LINEAR_VELOCITY = 100;
  // 1.6e-15 below pi/2.
  static constexpr double DEFAULT_MAX_ANGULAR_VELOCITY = 1.570796326794895;

  explicit Body(double x = 0, double y = 0, Shape* shape = nullptr, BodyType type = BodyType::Dynamic);
  // Shapes that outlive the body no longer point back at it.
  ~Body() override;

  // Appends the shape (registering it with the body's world, if any),
  // places it with the present r00..r11 and recomputes the mass. Fails
  // with "Internal Error", changing nothing, for a shape that already has
  // a body.
  void addShape(Shape& shape);
  // Fails with "追加されていないShapeを削除できません", changing nothing, for a
  // shape of another body or of none.
  void removeShape(Shape& shape);
  void addShapePeek(collision::shape::IShape& shape) override;
  void removeShapePeek(collision::shape::IShape& shape) override;
  void updateMass() override;
  void updateRotationMatrix() noexcept;
  void syncShapes() override;
  void syncShapesCCD();
  void integrate(double ratio) noexcept;
  // Outside any world; with copies of the shapes, which the copy owns.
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
  double pseudoLinearVelocityX = 0;
  double pseudoLinearVelocityY = 0;
  double pseudoAngularVelocity = 0;
  bool limitMaxLinearVelocity = false;
  bool limitMaxAngularVelocity = false;
  double maxLinearVelocity = DEFAULT_MAX_LINEAR_VELOCITY;
  double maxAngularVelocity = DEFAULT_MAX_ANGULAR_VELOCITY;
  bool limitReflectionVelocity = false;
  double maxReflectionVelocity = 100;
  double linearDamping = 0;
  double angularDamping = 0;
  double massFactor = 1;
  double inertiaFactor = 1;
  // An inverse is 0 where its value is 0.
  double mass = 0;
  double invMass = 0;
  double inertia = 0;
  double invInertia = 0;
  bool hitByFlipper = false;
  // The rotation of `angle` for the joints (updateRotationMatrix).
  double rotMatrix00 = 0;
  double rotMatrix01 = 0;
  double rotMatrix10 = 0;
  double rotMatrix11 = 0;
  bool disableGravity = false;
  bool usePreviousAngularVelocity = false;
  bool useCCD = false;
  // The rotation of the angle at the shapes' last placement.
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
  double flipperHitPositionX = 0;
  double flipperHitPositionY = 0;
  // This body's contacts that have contact points now.
  std::int32_t contactCount = 0;
  BodyType type;
  double maxStepRatio = 1;
  vavuzav::Flipper* lastHitFlipper = nullptr;
  World* world = nullptr;
  Body* prev = nullptr;
  Body* next = nullptr;
  Shape* _shapeList = nullptr;
  Shape* lastShape = nullptr;

 private:
  // r00..r11 from the angle, one cosine and one sine.
  void updatePlacementMatrix() noexcept;
  // Places one shape at the present pose with r00..r11 as they stand.
  void place(Shape& shape) const;

  std::vector<std::unique_ptr<Shape>> ownedCopies_;
};

}  // namespace gacha_physics::dynamics
