#pragma once
// A solid disc about the shape's world position: the kind on one side of
// every pair the narrow phase tests. No support function.
#include "physics/collision/shape/Shape.hpp"

namespace physics::collision::shape {

class ShapeCircle final : public Shape {
 public:
  // Fails with "半径は正の値でなければなりません" for a radius of 0 or less.
  explicit ShapeCircle(double radius = 0, double density = 1);

  // Validates, stores and recomputes mass and inertia; the box waits for the
  // next synchronisation.
  void setRadius(double radius, double density = 1);

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
  void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
               double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
               double nr11) override;
  std::unique_ptr<Shape> clone() const override;

  double radius = 0;
};

}  // namespace physics::collision::shape
