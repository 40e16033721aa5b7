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
#include "physics/common/BodyState.hpp"

namespace gacha_physics::vavuzav {
class Flipper;
}

namespace gacha_physics::dynamics {

class World;

class Body final
    : public IBody,
      public physics::common::BodyState<Body, BodyType, collision::shape::Shape, vavuzav::Flipper, World> {
 public:
  using Shape = collision::shape::Shape;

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

 private:
  // r00..r11 from the angle, one cosine and one sine.
  void updatePlacementMatrix() noexcept;
  // Places one shape at the present pose with r00..r11 as they stand.
  void place(Shape& shape) const;

  std::vector<std::unique_ptr<Shape>> ownedCopies_;
};

}  // namespace gacha_physics::dynamics
