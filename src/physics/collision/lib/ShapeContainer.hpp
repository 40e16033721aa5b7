#pragma once
// Wraps one shape for the collision library's overlap queries: the owner
// poses the shape directly (no body) and the container keeps the shape's leaf
// in its group's tree up to date. The container shares ownership of its
// shape, so the shape outlives it.
#include <cstdint>
#include <memory>

namespace physics::collision::shape {
class Shape;
}

namespace physics::collision::lib {

class CollisionGroup;

class ShapeContainer {
 public:
  // Refuses a missing shape with "Internal Error". Sets the shape's
  // `container` to this container.
  explicit ShapeContainer(std::shared_ptr<shape::Shape> shape);
  ~ShapeContainer();
  ShapeContainer(const ShapeContainer&) = delete;
  ShapeContainer& operator=(const ShapeContainer&) = delete;

  // Places the shape at the world pose and, when registered, re-inserts its
  // leaf; a move to the unchanged pose does nothing.
  void move(double x, double y, double angle = 0);

  // The flag lives in the group node of the shape's box, so it survives group
  // changes, removal and re-adding.
  bool get_disabled() const noexcept;
  void set_disabled(bool value) noexcept;

  bool registered() const noexcept { return parentGroup != nullptr && index != -1; }
  shape::Shape& get_shape() const noexcept { return *shape; }

  const std::shared_ptr<shape::Shape> shape;
  CollisionGroup* parentGroup = nullptr;
  std::int32_t index = -1;
};

}  // namespace physics::collision::lib
