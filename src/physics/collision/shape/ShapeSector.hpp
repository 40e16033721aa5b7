#pragma once
// A circular wedge with its apex at the shape's world position, its straight
// edges symmetric about the body frame's x axis, and a central angle below a
// half turn. A convex core with support functions; gjkRadius 0. It turns
// about a fixed apex: the swept forms use the next rotation about the
// present position.
#include "physics/collision/shape/Shape.hpp"

namespace physics::collision::shape {

class ShapeSector final : public Shape {
 public:
  explicit ShapeSector(double radius = 0, double centralAngle = 0, double density = 1);

  // Checks, in order: radius > 0 ("半径は正の値でなければなりません"),
  // centralAngle > 0 ("中心角は正の値でなければなりません") and centralAngle < pi
  // ("中心角は180度未満でなければなりません"). The world directions wait for the
  // next synchronisation.
  void setRadiusAndCentralAngle(double radius, double centralAngle, double density = 1);

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
  void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
               double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
               double nr11) override;
  std::unique_ptr<Shape> clone() const override;

  double radius = 0;
  double centralAngle = 0;
  // Edge directions in the body's frame.
  double ld1x = 0;
  double ld1y = 0;
  double ld2x = 0;
  double ld2y = 0;
  // In the world, as of the last synchronisation, and at the end of the step.
  double d1x = 0;
  double d1y = 0;
  double d2x = 0;
  double d2y = 0;
  double nd1x = 0;
  double nd1y = 0;
  double nd2x = 0;
  double nd2y = 0;
  // Transposes of the present and next rotations.
  double invRot00 = 0;
  double invRot01 = 0;
  double invRot10 = 0;
  double invRot11 = 0;
  double invNextRot00 = 0;
  double invNextRot01 = 0;
  double invNextRot10 = 0;
  double invNextRot11 = 0;

 protected:
  GJKVertex& getSupportingVertexImpl(double dx, double dy, GJKVertex& out) const override;
  GJKVertex& getSupportingVertexForCCDImpl(double dx, double dy, GJKVertex& out) const override;
};

}  // namespace physics::collision::shape
