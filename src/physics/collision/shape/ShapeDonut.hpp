#pragma once
// A ring: the band between `radius` and `radius` + `lineWidth` about the
// shape's world position; a circle inside the inner radius is in the hollow.
// No support function; its box is its outer circle's.
#include "physics/collision/shape/Shape.hpp"

namespace physics::collision::shape {

class ShapeDonut : public Shape {
 public:
  // Validates the radius before the line width.
  explicit ShapeDonut(double radius = 0, double lineWidth = 0);

  // Each validates, stores, recomputes the mass with density 1 and answers
  // the stored value. Neither touches the box.
  double set_radius(double value);
  double set_lineWidth(double value);
  void updateMass(double density = 1);

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
  void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
               double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
               double nr11) override;
  std::unique_ptr<Shape> clone() const override;

  double radius = 0;
  double lineWidth = 0;
};

}  // namespace physics::collision::shape
