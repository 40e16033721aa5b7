#pragma once
// The outline of a flipper: a bat turning about its pivot (the shape's world
// position), thick at the root and rounded at the tip. Its core is the
// convex hull of the root disc (`radius`) and the tip arc at `length` over
// the angular range the direction and normal fields hold; the outline is the
// core widened by `roundRadius`. The range can be a whole turn of one step,
// so the outline covers the area the bat sweeps while it turns.
//
// The range moves so: `syncCCD` records the turn from the angle now to the
// angle one step later in the sweep and covers all of it; `sync` keeps that
// range while the angle sits at one of its ends (within 0.00001) and
// otherwise collapses it onto the current angle; the flipper's detector
// narrows it to part of the recorded turn (`updateShapeData`) and leaves it
// there until the next synchronisation.
#include "gacha_physics/collision/shape/Shape.hpp"
#include "gacha_physics/collision/shape/Sweep.hpp"
#include "gacha_physics/develop/gjk/GJKVertex.hpp"

namespace gacha_physics::vavuzav {
class Flipper;
}

namespace gacha_physics::collision::shape {

class ShapeFlipper : public Shape {
 public:
  using GJKVertex = develop::gjk::GJKVertex;

  // Checks, in this order, each failing before anything is built:
  // rootRadius > roundRadius ("先端の丸め半径は根元の半径より小さくなければなりません"),
  // rootRadius > 0 ("半径は正の値でなければなりません"), length > rootRadius
  // ("半径は長さより小さくなければなりません"). The core has radius
  // rootRadius - roundRadius and length length·rootRadius/(rootRadius +
  // roundRadius); mass r·r·π·density, inertia mass·r·r/2.
  explicit ShapeFlipper(double rootRadius = 0, double roundRadius = 0, double length = 0,
                        vavuzav::Flipper* owner = nullptr, double angleLocal = 0, double density = 1);

  // Sets the directions and normals for the part of the recorded turn
  // between fractions t and s (0 the sweep's a1, 1 its a2), in angle order.
  void updateShapeData(double t = 0, double s = 1);
  // The core's point farthest along (dx, dy), tip rounding not included;
  // the tip points win on the borders, the zero direction gives the lower
  // tip point.
  GJKVertex& getSupportingVertex(double dx, double dy, GJKVertex& out) const noexcept;

  void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11) override;
  void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
               double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
               double nr11) override;
  // Made from the constructor's inputs given back by the core's sizes; its
  // range and sweep start afresh.
  std::unique_ptr<Shape> clone() const override;

  // Read by contacts without a check: set for an outline that can touch a
  // ball.
  vavuzav::Flipper* flipper;
  double radius = 0;
  double roundRadius = 0;
  double length = 0;
  double lowerAngle;
  double upperAngle;
  double lowerDirectionX = 0;
  double lowerDirectionY = 0;
  double upperDirectionX = 0;
  double upperDirectionY = 0;
  // Where each straight edge touches the root circle, from the pivot: also
  // the edge's outward normal, as long as `radius`.
  double lowerNormalX = 0;
  double lowerNormalY = 0;
  double upperNormalX = 0;
  double upperNormalY = 0;
  Sweep sweep;
  GJKVertex tmp;

 private:
  void setBox();
};

}  // namespace gacha_physics::collision::shape
