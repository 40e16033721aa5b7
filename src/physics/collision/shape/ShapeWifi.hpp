#pragma once
// An arc band: the part of a ring whose directions from the shape's position
// lie within `openAngle` of the shape's world angle on either side. Its mass
// and box are those of the whole ring, whose dimensions it shares; the two
// kinds are told apart by `type`, never by the class.
#include "physics/collision/shape/ShapeDonut.hpp"

namespace physics::collision::shape {

class ShapeWifi final : public ShapeDonut {
 public:
  explicit ShapeWifi(double radius = 0, double lineWidth = 0, double openAngle = 0);

  // Strictly between 0 and pi, else "開きの角度は0より大きく、PIより小さくなければなりません".
  double set_openAngle(double value);

  std::unique_ptr<Shape> clone() const override;

  double openAngle = 0;
};

}  // namespace physics::collision::shape
