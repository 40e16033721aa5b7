#pragma once
// A circle centred on the shape's world position. Its sweep records the
// centre now and one step later; a kinematic body's circle is tested as
// standing at its next position.
#include "gacha_physics/collision/shape/Shape.hpp"
#include "gacha_physics/collision/shape/Sweep.hpp"

namespace gacha_physics::collision::shape {

class ShapeCircle final : public Shape {
 public:
  // Fails with "半径は正の値でなければなりません" unless radius > 0.
  explicit ShapeCircle(double radius = 0, double density = 1);

  // Fails, changing nothing, unless radius > 0; mass r·r·π·density,
  // inertia mass·r·r/2. The box and the sweep follow at the next sync.
  void setRadius(double radius, double density = 1);

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
  void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
               double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
               double nr11) override;
  std::unique_ptr<Shape> clone() const override;

  double radius = 0;
  Sweep sweep;
};

}  // namespace gacha_physics::collision::shape
