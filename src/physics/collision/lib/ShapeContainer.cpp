/*
 * Ties a shape to its container for as long as the container lives, and passes each new pose first
 * to the shape and then to the group's tree.
 */
#include "physics/collision/lib/ShapeContainer.hpp"

#include "lang/TextError.hpp"
#include "physics/collision/lib/CollisionGroup.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::lib {

namespace {
// Runs in the initialiser list, so the constructor body can already rely on a non-null shape.
std::shared_ptr<shape::Shape> required(std::shared_ptr<shape::Shape> s) {
  if (s == nullptr) throw lang::TextError("Internal Error");
  return s;
}
}  // namespace

ShapeContainer::ShapeContainer(std::shared_ptr<shape::Shape> s) : shape(required(std::move(s))) {
  shape->container = this;
}

ShapeContainer::~ShapeContainer() {
  // A later container may have taken over the shape; its link must then survive.
  if (shape->container == this) shape->container = nullptr;
}

void ShapeContainer::move(double x, double y, double angle) {
  shape::Shape& s = *shape;
  if (s.x == x && s.y == y && s.angle == angle) return;
  s.x = x;
  s.y = y;
  s.angle = angle;
  double c = 1;
  double sn = 0;
  if (angle != 0) {
    c = ::vavuzav::common::math::MathFixed::cos(angle);
    sn = ::vavuzav::common::math::MathFixed::sin(angle);
  }
  // The pose is applied before the group is told, so the tree receives the box as it stands after
  // the move.
  s.sync(x, y, c, -sn, sn, c);
  if (registered()) parentGroup->moveAABB(s.aabb);
}

bool ShapeContainer::get_disabled() const noexcept { return shape->aabb.groupNode().disabled; }

void ShapeContainer::set_disabled(bool value) noexcept { shape->aabb.groupNode().disabled = value; }

}  // namespace physics::collision::lib
