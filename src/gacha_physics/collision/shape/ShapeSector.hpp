#pragma once
// A circular sector: a slice of a disc whose apex is the shape's world
// position, symmetric about its body's x axis, with the arc on that axis's
// positive side; turned by its body's rotation alone. Edge 1 lies on the
// side of positive angles, edge 2 on the side of negative ones. Its swept
// pose turns it as one step later but keeps it at its current position.
#include "gacha_physics/collision/shape/Shape.hpp"
#include "gacha_physics/develop/gjk/GJKVertex.hpp"

namespace gacha_physics::collision::shape {

class ShapeSector final : public Shape {
 public:
  using GJKVertex = develop::gjk::GJKVertex;

  // Fails as setRadiusAndCentralAngle does (the default arguments report
  // the radius).
  explicit ShapeSector(double radius = 0, double centralAngle = 0, double density = 1);

  // Fails, changing nothing, with "半径は正の値でなければなりません" unless
  // radius > 0, "中心角は正の値でなければなりません" unless the angle > 0,
  // "中心角は180度未満でなければなりません" unless the angle < π (in that
  // order). With f = angle/2π: mass r·r·π·density·f, inertia
  // mass·r·r/2·f (the fraction taken twice, as the engine always has).
  void setRadiusAndCentralAngle(double radius, double centralAngle, double density = 1);

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
  void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
               double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
               double nr11) override;
  std::unique_ptr<Shape> clone() const override;

  // The point farthest along (dx, dy): on the arc (a hair inside it), the
  // apex or an edge's end; now, and turned as one step later.
  GJKVertex& getSupportingVertex(double dx, double dy, GJKVertex& out) const noexcept;
  GJKVertex& getSupportingVertexCCD(double dx, double dy, GJKVertex& out) const noexcept;

  double radius = 0;
  double centralAngle = 0;
  // Edge directions in the body's frame.
  double ld1x = 0;
  double ld1y = 0;
  double ld2x = 0;
  double ld2y = 0;
  // In the world now and one step later.
  double d1x = 0;
  double d1y = 0;
  double d2x = 0;
  double d2y = 0;
  double nd1x = 0;
  double nd1y = 0;
  double nd2x = 0;
  double nd2y = 0;
  // Transposes of the body's rotation now and one step later.
  double invRot00 = 0;
  double invRot01 = 0;
  double invRot10 = 0;
  double invRot11 = 0;
  double invNextRot00 = 0;
  double invNextRot01 = 0;
  double invNextRot10 = 0;
  double invNextRot11 = 0;
};

}  // namespace gacha_physics::collision::shape
