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
//
// A body at rest (its pose plus its velocity is its pose, bit for bit) of
// shapes whose plain and swept placements then agree (circles, lines,
// rectangles, rings) keeps its shapes' placement: once both kinds of sync
// have run at rest, the same pose (and, for the swept sync, the same
// velocities) writes nothing new, and the syncs only set `useCCD`. Adding
// or removing a shape, or a shape's setters, make the next syncs run in
// full; a shape's local pose or geometry written directly while its body
// rests in a world needs `forgetRest` for the same.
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
  // The next syncs place every shape in full.
  void forgetRest() noexcept {
    restSwept_ = false;
    restPlaced_ = false;
  }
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

  // What a swept sync reads of the body, as bits.
  struct RestKey {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::uint64_t angle = 0;
    std::uint64_t vx = 0;
    std::uint64_t vy = 0;
    std::uint64_t w = 0;
    BodyType type = BodyType::Static;
    bool operator==(const RestKey&) const = default;
  };
  RestKey restKey() const noexcept;
  bool restsInPose(const RestKey& key) const noexcept;
  // Whether every shape is of a kind whose plain placement equals its
  // swept one at rest.
  void updateRestKinds() noexcept;

  std::vector<std::unique_ptr<Shape>> ownedCopies_;
  // The shapes in list order, beside the list: a body at rest only sets
  // each shape's `useCCD`, twice a step, and reaching the shapes through
  // this array does not wait for each link to load before the next.
  std::vector<Shape*> shapes_;
  // The rotations of the last angles synced.
  util::TrigMemo trig_;
  // The last full swept sync: its key, and whether it was at rest (then
  // the plain placement at its pose is the swept one).
  RestKey rest_;
  bool restSwept_ = false;
  // Whether a full plain sync at rest_'s pose followed that swept sync: the
  // shapes then hold what either sync would write there.
  bool restPlaced_ = false;
  bool restKinds_ = true;
};

}  // namespace physics::dynamics
