#pragma once
// A rectangle centred on the shape's world position, turned by its body's
// rotation alone (its own local angle does not turn it). A convex shape seen
// through its support functions: the pose now, and the pose one step later
// that `syncCCD` prepares. A rectangle sits at its body's origin (its local
// offset is zero), so its swept pose is centred on the body's next position.
#include "gacha_physics/collision/shape/Shape.hpp"
#include "gacha_physics/develop/gjk/GJKVertex.hpp"

namespace gacha_physics::collision::shape {

class ShapeRect final : public Shape {
 public:
  using GJKVertex = develop::gjk::GJKVertex;

  // Fails with "幅と高さは正の値でなければなりません" unless both sizes are
  // positive (also the default arguments).
  explicit ShapeRect(double width = 0, double height = 0, double density = 1);

  // Fails, changing nothing, unless both sizes are positive; mass w·h·density,
  // inertia mass·(w·w + h·h)/12. The box and the axes follow at the next sync.
  void setSize(double width, double height, double density = 1);

  // Set the axes by hand; they last until the next sync (or syncCCD).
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

  // The corner farthest along (dx, dy), now and one step later.
  GJKVertex& getSupportingVertex(double dx, double dy, GJKVertex& out) const noexcept;
  GJKVertex& getSupportingVertexCCD(double dx, double dy, GJKVertex& out) const noexcept;

  double width = 0;
  double height = 0;
  double halfWidth = 0;
  double halfHeight = 0;
  // Columns: the rectangle's x axis (basis00, basis10) and y axis (basis01,
  // basis11) in the world, from the last sync; nbasis from the last syncCCD.
  double basis00 = 0;
  double basis01 = 0;
  double basis10 = 0;
  double basis11 = 0;
  double nbasis00 = 0;
  double nbasis01 = 0;
  double nbasis10 = 0;
  double nbasis11 = 0;
  // The centre one step later.
  double nx = 0;
  double ny = 0;
};

}  // namespace gacha_physics::collision::shape
