#pragma once
// A circle against an arc band: the band's point nearest the circle's
// centre, found in polar form about the arc's centre (the angle clamped to
// the opening, the radius to the band). Arcs get no continuous collision.
#include "physics/collision/narrowphase/CollisionDetector.hpp"

namespace physics::collision::narrowphase {

class CircleWifiDetector final : public CollisionDetector {
 public:
  explicit CircleWifiDetector(bool flipped = false) : flipped(flipped) {}

  void detect(Shape& shape1, Shape& shape2, Contact& contact) override;
  void CCD(Shape& shape1, Shape& shape2) override;

  // a - b brought into [-pi, pi) by two exact remainders.
  static double normalizedAngleDiff(double a, double b) noexcept;

  const bool flipped;
};

}  // namespace physics::collision::narrowphase
