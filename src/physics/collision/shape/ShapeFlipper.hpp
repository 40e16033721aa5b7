#pragma once
// The collision shape of a flipper, described swept over a range of angles:
// the convex hull of a root circle about the pivot (the shape's position)
// and of the arc traced by the tip, inflated by the round radius (its
// gjkRadius). The swept synchronisation sets the range to the turn of the
// coming step; the plain synchronisation after the turn keeps it while the
// angle sits at either end, so the next step's narrow phase still sees the
// turn just made. `interpolateShapeAngle` narrows the range to a fraction
// of the sweep's turn.
#include <cstdint>

#include "physics/collision/shape/Shape.hpp"
#include "physics/util/TrigMemo.hpp"

namespace physics::vavuzav {
class Flipper;
}

namespace physics::collision::shape {

class ShapeFlipper final : public Shape {
 public:
  // Checks, in order: rootRadius > roundRadius
  // ("先端の丸め半径は根元の半径より小さくなければなりません"), rootRadius > 0
  // ("半径は正の値でなければなりません") and length > rootRadius
  // ("半径は長さより小さくなければなりません").
  explicit ShapeFlipper(double rootRadius = 0, double roundRadius = 0, double length = 0,
                        vavuzav::Flipper* flipper = nullptr, double localAngle = 0, double density = 1);

  // The range becomes [a1 + t1 (a2 - a1), a1 + t2 (a2 - a1)] of the sweep's
  // angles, smaller first, with its tip directions and flank points.
  void interpolateShapeAngle(double fraction1, double fraction2);

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
  void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
               double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
               double nr11) override;
  std::unique_ptr<Shape> clone() const override;

  // Angles within this of a range end count as at that end.
  static constexpr double kRangeTolerance = 0.00001;

  double radius = 0;
  double length = 0;
  double roundRadius = 0;
  vavuzav::Flipper* flipper;
  double lowerAngle;
  double upperAngle;
  double lowerDirectionX = 0;
  double lowerDirectionY = 0;
  double upperDirectionX = 0;
  double upperDirectionY = 0;
  // Where the straight flank from the tip touches the root circle, relative
  // to the pivot, at each end of the range.
  double lowerNormalX = 0;
  double lowerNormalY = 0;
  double upperNormalX = 0;
  double upperNormalY = 0;

 protected:
  // One support function over the present range, for both forms.
  GJKVertex& getSupportingVertexImpl(double dx, double dy, GJKVertex& out) const override;
  GJKVertex& getSupportingVertexForCCDImpl(double dx, double dy, GJKVertex& out) const override;

 private:
  void setBox();

  // The flank's proportions: with k = radius^2 / length^2, s = sqrt(1 / k -
  // 1) and m = k * length, kept beside the bits of the radius and the length
  // they came from (pure functions of those two; computed again when
  // either changes).
  struct Flank {
    std::uint64_t radiusBits = 0;
    std::uint64_t lengthBits = 0;
    bool filled = false;
    double s = 0;
    double m = 0;
  };
  const Flank& flank();

  // The directions of the last range ends and the flank's proportions, as
  // the support function takes them.
  util::TrigMemo trig_;
  Flank flank_;
};

}  // namespace physics::collision::shape
