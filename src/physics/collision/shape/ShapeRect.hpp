#pragma once
// A rectangle centred on the shape's world position, turned by the rotation
// its owner passes (its own local angle does not turn it). A convex core
// with support functions; gjkRadius 0.
#include "physics/collision/shape/Shape.hpp"

namespace physics::collision::shape {

class ShapeRect final : public Shape {
 public:
  // Fails with "幅と高さは正の値でなければなりません" unless both sizes are
  // positive (also the default arguments).
  explicit ShapeRect(double width = 0, double height = 0, double density = 1);

  void setSize(double width, double height, double density = 1);
  void setBasis(double b00, double b01, double b10, double b11) noexcept;
  void setNextBasis(double b00, double b01, double b10, double b11) noexcept;

  static double min(double a, double b) noexcept { return a < b ? a : b; }
  static double max(double a, double b) noexcept { return a > b ? a : b; }
  static double abs(double a) noexcept { return a < 0 ? -a : a; }

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
  void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
               double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
               double nr11) override;
  std::unique_ptr<Shape> clone() const override;

  double width = 0;
  double height = 0;
  double halfWidth = 0;
  double halfHeight = 0;
  // Columns: the width axis (basis00, basis10) and the height axis
  // (basis01, basis11) in world coordinates; nbasis at the end of the step.
  double basis00 = 0;
  double basis01 = 0;
  double basis10 = 0;
  double basis11 = 0;
  double nbasis00 = 0;
  double nbasis01 = 0;
  double nbasis10 = 0;
  double nbasis11 = 0;

 protected:
  // Present basis about x, y; swept form: next basis about the sweep's end.
  GJKVertex& getSupportingVertexImpl(double dx, double dy, GJKVertex& out) const override;
  GJKVertex& getSupportingVertexForCCDImpl(double dx, double dy, GJKVertex& out) const override;
};

}  // namespace physics::collision::shape
