#pragma once
// What a body's shapes are registered with while the body is in a world:
// the world's own shape list and broad phase. A body that gains or loses a
// shape while it is in a world tells the world through this.

namespace physics::collision::shape {
class Shape;
}

namespace physics::dynamics {

class ShapeHost {
 public:
  virtual ~ShapeHost() = default;
  // Register one shape (its box joins the broad phase).
  virtual void addShape(collision::shape::Shape& shape) = 0;
  // End the shape's contacts and take its box out of the broad phase.
  virtual void removeShape(collision::shape::Shape& shape) = 0;
};

}  // namespace physics::dynamics
