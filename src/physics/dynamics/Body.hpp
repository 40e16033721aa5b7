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
#include "physics/common/BodyState.hpp"
#include "physics/dynamics/BodyType.hpp"
#include "physics/dynamics/IBody.hpp"
#include "physics/util/TrigMemo.hpp"

namespace physics::vavuzav {
class Flipper;
}

namespace physics::dynamics {

class ShapeHost;

class Body : public IBody,
             public common::BodyState<Body, BodyType, collision::shape::Shape, vavuzav::Flipper, ShapeHost> {
 public:
  using Shape = collision::shape::Shape;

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

  // The second pseudo-velocity pass solves the constraints of the bodies
  // with this set.
  bool higherPositionCorrectionPriority = false;

 private:
  // Places one shape at the present pose with r00..r11 as they stand.
  void updateShapePose(Shape& s);

  std::vector<std::unique_ptr<Shape>> ownedCopies_;
  // The rotations of the last angles synced.
  util::TrigMemo trig_;
};

}  // namespace physics::dynamics
