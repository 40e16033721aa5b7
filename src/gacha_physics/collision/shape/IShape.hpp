#pragma once
// The read-only view of a shape that the world, the bodies and the contact
// queries hand out. Only Shape implements it.
#include <memory>

namespace gacha_physics::dynamics {
class IBody;
}

namespace gacha_physics::collision::shape {

class Shape;

class IShape {
 public:
  virtual ~IShape() = default;
  IShape(const IShape&) = delete;
  IShape& operator=(const IShape&) = delete;

  virtual dynamics::IBody* get_parentBody() const = 0;
  virtual IShape* get_prevShapeInBody() const = 0;
  virtual IShape* get_nextShapeInBody() const = 0;
  virtual IShape* get_prevShapeInWorld() const = 0;
  virtual IShape* get_nextShapeInWorld() const = 0;
  // A new shape of the same kind and size with the copied base data, in no
  // body.
  virtual std::unique_ptr<Shape> clone() const = 0;

 private:
  IShape() = default;
  friend class Shape;
};

}  // namespace gacha_physics::collision::shape
