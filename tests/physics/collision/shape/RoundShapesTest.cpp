// Circles, rings and arc bands: mass, boxes (plain and swept) and the
// validation of their dimensions.
#include <gtest/gtest.h>

#include <numbers>

#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeDonut.hpp"
#include "physics/collision/shape/ShapeWifi.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/ShapeChecks.hpp"

namespace physics::collision::shape {
namespace {

using dynamics::Body;
using physics::testing::errorOf;
using physics::testing::expectBox;
constexpr double pi = std::numbers::pi;

// Mass is density * pi * r^2 and inertia is mass * r^2 / 2: radius 2 gives 4 pi, then 4 pi * 4 / 2
// = 8 pi. The optional second argument is the density.
TEST(RoundShapes, CircleMassAndBoxes) {
  ShapeCircle c(2);
  EXPECT_EQ(c.type, ShapeType::Circle);
  EXPECT_EQ(c.mass, 4 * pi);
  EXPECT_EQ(c.inertia, 8 * pi);
  EXPECT_EQ(ShapeCircle(2, 3).mass, (4 * pi) * 3);
  Body body(10, 20, &c);
  // expectBox takes x1, x2, y1, y2: centre (10, 20) and radius 2 give 10 - 2 to 10 + 2 and 20 - 2
  // to 20 + 2.
  expectBox(c, 8, 12, 18, 22);
  // A new radius changes the mass at once and the box only at the next sync.
  c.setRadius(3);
  EXPECT_EQ(c.mass, 9 * pi);
  expectBox(c, 8, 12, 18, 22);
  body.syncShapes();
  expectBox(c, 7, 13, 17, 23);
}

TEST(RoundShapes, SweptBoxCoversThePath) {
  ShapeCircle c(1);
  Body body(0, 0, &c);
  body.linearVelocityX = 3;
  body.linearVelocityY = -4;
  body.syncShapesCCD();
  // The path runs from (0, 0) to (3, -4), so x spans 0 - 1 to 3 + 1 and y spans -4 - 1 to 0 + 1.
  expectBox(c, -1, 4, -5, 1);
  EXPECT_TRUE(c.useCCD);

  ShapeDonut ring(3, 1);
  Body ringBody(10, 10, &ring);
  ringBody.linearVelocityX = -2;
  ringBody.syncShapesCCD();
  // The width adds outside the radius, so the outer edge is at 3 + 1 = 4; moving 2 to the left
  // stretches 6..14 to 4..14.
  expectBox(ring, 4, 14, 6, 14);
}

TEST(RoundShapes, RingAndArcBandShareTheWholeRingsFigures) {
  ShapeDonut ring(3, 1);
  EXPECT_EQ(ring.type, ShapeType::Donut);
  EXPECT_EQ(ring.mass, 7 * pi);
  EXPECT_EQ(ring.inertia, (0.5 * (7 * pi)) * 7);
  EXPECT_DOUBLE_EQ(ring.inertia, 24.5 * pi);
  Body ringBody(0, 0, &ring);
  expectBox(ring, -4, 4, -4, 4);
  // Neither the opening nor the turn to angle 2 may change the figures: the box stays that of the
  // full ring.
  for (double open : {0.1, 1.0, 3.1}) {
    ShapeWifi arc(3, 1, open);
    EXPECT_EQ(arc.type, ShapeType::Wifi);
    EXPECT_EQ(arc.openAngle, open);
    EXPECT_EQ(arc.mass, ring.mass);
    EXPECT_EQ(arc.inertia, ring.inertia);
    Body arcBody(0, 0, &arc);
    arcBody.angle = 2;
    arcBody.syncShapes();
    expectBox(arc, -4, 4, -4, 4);
  }
  // updateMass takes a density; the setters recompute with density 1.
  ring.updateMass(2);
  EXPECT_EQ(ring.mass, (7 * pi) * 2);
  // The width is already 1, yet the setter must recompute: skipping an unchanged value would leave
  // the mass at 14 pi.
  EXPECT_EQ(ring.set_lineWidth(1), 1);
  EXPECT_EQ(ring.mass, 7 * pi);
}

TEST(RoundShapes, DimensionsAreValidatedBeforeAnythingIsStored) {
  const std::string radius = "半径は正の値でなければなりません";
  const std::string width = "線の太さは正の値でなければなりません";
  const std::string open = "開きの角度は0より大きく、PIより小さくなければなりません";
  EXPECT_EQ(errorOf([] { ShapeCircle c; }), radius);
  EXPECT_EQ(errorOf([] { ShapeCircle c(-1); }), radius);
  EXPECT_EQ(errorOf([] { ShapeDonut d; }), radius);  // the radius is looked at first
  EXPECT_EQ(errorOf([] { ShapeDonut d(1, 0); }), width);
  EXPECT_EQ(errorOf([] { ShapeWifi w; }), radius);
  // Width and opening are both bad here, and the width is reported, so the opening is checked
  // after it.
  EXPECT_EQ(errorOf([] { ShapeWifi w(1, 0, 0); }), width);
  EXPECT_EQ(errorOf([] { ShapeWifi w(1, 1, 0); }), open);
  EXPECT_EQ(errorOf([] { ShapeWifi w(1, 1, pi); }), open);
  EXPECT_EQ(errorOf([] { ShapeWifi w(1, 1, -1); }), open);

  ShapeCircle c(2);
  EXPECT_EQ(errorOf([&] { c.setRadius(0); }), radius);
  EXPECT_EQ(c.radius, 2);
  EXPECT_EQ(c.mass, 4 * pi);
  ShapeWifi w(3, 1, 1);
  EXPECT_EQ(errorOf([&] { w.set_radius(0); }), radius);
  EXPECT_EQ(errorOf([&] { w.set_lineWidth(-2); }), width);
  EXPECT_EQ(errorOf([&] { w.set_openAngle(pi); }), open);
  EXPECT_EQ(w.radius, 3);
  EXPECT_EQ(w.lineWidth, 1);
  EXPECT_EQ(w.openAngle, 1);
  EXPECT_EQ(w.mass, 7 * pi);
  // The upper bound is exclusive: pi itself is refused above, a value just below it is stored and
  // returned.
  EXPECT_EQ(w.set_openAngle(pi - 1e-9), pi - 1e-9);
}

}  // namespace
}  // namespace physics::collision::shape
