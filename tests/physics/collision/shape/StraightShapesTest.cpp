// Lines, rectangles and sectors: geometry, boxes, support points and the
// validation of their dimensions.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/collision/shape/ShapeSector.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/support/Errors.hpp"
#include "physics/support/ShapeChecks.hpp"

namespace physics::collision::shape {
namespace straightShapesTest {
namespace {

using dynamics::Body;
using dynamics::BodyType;
using develop::gjk::GJKVertex;
using physics::testing::errorOf;
using physics::testing::expectBox;
constexpr double pi = std::numbers::pi;

void expectPoint(const GJKVertex& v, double x, double y) {
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
}

TEST(Line, WorldEndPointsAndFlatBox) {
  ShapeLine line(0, 0, 10, 0);
  EXPECT_EQ(line.type, ShapeType::Line);
  EXPECT_EQ(line.mass, 0);
  Body body(5, 5, &line, BodyType::Static);
  // Added with the body's matrix as it stands (all zero), as a body does
  // before its first sync: both ends at the body's origin.
  EXPECT_EQ(line.x2, 5);
  body.syncShapes();
  EXPECT_EQ(line.x1, 5);
  EXPECT_EQ(line.y1, 5);
  EXPECT_EQ(line.x2, 15);
  EXPECT_EQ(line.y2, 5);
  expectBox(line, 5, 15, 5, 5);
  body.linearVelocityX = 100;
  body.syncShapesCCD();
  expectBox(line, 5, 15, 5, 5);
  // Reversed and turned: the box orders the ends.
  ShapeLine back(0, 0, -4, 3, 1);
  Body turned(1, 1, &back);
  turned.angle = pi;
  turned.syncShapes();
  EXPECT_EQ(back.oneSide, 1);
  EXPECT_EQ(back.aabb.x1, 1);
  EXPECT_EQ(back.aabb.x2, back.x2);
  EXPECT_DOUBLE_EQ(back.x2, 5);
  EXPECT_DOUBLE_EQ(back.y2, -2);
}

TEST(Line, EqualEndPointsAreRefusedAndTheOldLineStays) {
  const std::string msg = "始点と終点が一致した線分は作成できません";
  EXPECT_EQ(errorOf([] { ShapeLine l; }), msg);
  ShapeLine line(0, 0, 10, 0, -1);
  EXPECT_EQ(errorOf([&] { line.setLine(3, 3, 3, 3, 1); }), msg);
  EXPECT_EQ(line.x2Local, 10);
  EXPECT_EQ(line.oneSide, -1);
  line.setLine(1, 2, 3, 4);
  EXPECT_EQ(line.x1, 1);
  EXPECT_EQ(line.y2, 4);
  EXPECT_EQ(line.oneSide, 0);
}

TEST(Rect, MassBoxesAndSupportPoints) {
  ShapeRect r(4, 2);
  EXPECT_EQ(r.type, ShapeType::Rect);
  EXPECT_EQ(r.mass, 8);
  EXPECT_EQ(r.inertia, 160.0 / 12);
  EXPECT_EQ(r.halfWidth, 2);
  EXPECT_EQ(r.halfHeight, 1);
  r.sync(0, 0, 1, 0, 0, 1);
  expectBox(r, -2, 2, -1, 1);
  GJKVertex v;
  expectPoint(r.getSupportingVertex(1, 1, v), 2, 1);
  expectPoint(r.getSupportingVertex(0, 1, v), -2, 1);  // perpendicular: negative half
  expectPoint(r.getSupportingVertex(-1, -1, v), -2, -1);
  r.sync(0, 0, 0, -1, 1, 0);
  expectBox(r, -1, 1, -2, 2);
  r.x = 5;
  r.y = 6;
  // Width axis (0, 1), height axis (-1, 0): direction (1, 1) takes +w and -h.
  expectPoint(r.getSupportingVertex(1, 1, v), 5 + 1, 6 + 2);
  EXPECT_EQ(&r.getSupportingVertex(1, 1, v), &v);
}

TEST(Rect, SweptBoxAndSweptSupport) {
  ShapeRect r(4, 2);
  Body body(0, 0, &r);
  body.syncShapes();
  body.linearVelocityX = 10;
  body.syncShapesCCD();
  expectBox(r, -2, 12, -1, 1);
  EXPECT_EQ(r.sweep.x2, 10);
  GJKVertex v;
  expectPoint(r.getSupportingVertexForCCD(1, 1, v), 12, 1);
  expectPoint(r.getSupportingVertex(1, 1, v), 2, 1);
  // Turning a quarter: the next basis answers the swept form only.
  ShapeRect t(4, 2);
  t.x = 0;
  t.y = 0;
  t.sync(0, 0, 1, 0, 0, 1);
  t.setSweep(0, 0, 0, 0, 0, pi / 2);
  t.syncCCD(0, 0, 0, 1, 0, 0, 1, 0, 0, pi / 2, 0, -1, 1, 0);
  expectBox(t, -2, 2, -2, 2);
  EXPECT_EQ(t.basis00, 1);
  EXPECT_EQ(t.nbasis01, -1);
  expectPoint(t.getSupportingVertexForCCD(1, 1, v), 1, 2);
  EXPECT_EQ(errorOf([] { ShapeRect bad(0, 1); }), "幅と高さは正の値でなければなりません");
  EXPECT_EQ(errorOf([] { ShapeRect bad(1, -1); }), "幅と高さは正の値でなければなりません");
  EXPECT_EQ(errorOf([] { ShapeRect bad; }), "幅と高さは正の値でなければなりません");
}

TEST(Sector, QuarterWedgeGeometryBoxAndSupport) {
  ShapeSector s(10, pi / 2);
  EXPECT_EQ(s.type, ShapeType::Sector);
  EXPECT_EQ(s.ld1x, 0.707106);
  EXPECT_EQ(s.ld1y, 0.707106);
  EXPECT_EQ(s.ld2x, 0.707106);
  EXPECT_EQ(s.ld2y, -0.707106);
  const double f = (pi / 2) / (pi * 2);
  EXPECT_EQ(s.mass, ((100 * pi) * 1) * f);
  EXPECT_EQ(s.inertia, (((s.mass * 10) * 10) / 2) * f);
  s.sync(0, 0, 1, 0, 0, 1);
  expectBox(s, 0, 10, -0.707106 * 10, 0.707106 * 10);
  EXPECT_DOUBLE_EQ(s.aabb.y2, 7.07106);
  GJKVertex v;
  expectPoint(s.getSupportingVertex(-1, 0, v), 0, 0);
  expectPoint(s.getSupportingVertex(0, 1, v), 0.707106 * 10, 0.707106 * 10);
  expectPoint(s.getSupportingVertex(1, 0, v), (1 * (1 / (1 + 0.000001))) * 10, 0);
  expectPoint(s.getSupportingVertex(0, 0, v), 0.707106 * 10, -0.707106 * 10);
  expectPoint(s.getSupportingVertex(0, -5, v), 0.707106 * 10, -0.707106 * 10);
}

TEST(Sector, SweptBoxCoversBothEdgePairsAboutTheApex) {
  ShapeSector s(10, pi / 2);
  s.x = 3;
  s.y = 4;
  // From angle 0 to a quarter turn; the end position does not enter.
  s.syncCCD(3, 4, 0, 1, 0, 0, 1, 50, 50, pi / 2, 0, -1, 1, 0);
  expectBox(s, 3 - 0.707106 * 10, 3 + 10, 4 - 0.707106 * 10, 4 + 10);
  GJKVertex v;
  // The swept support turns the wedge: direction (0, 1) now lies inside it.
  const double k = 1 / (1 + 0.000001);
  expectPoint(s.getSupportingVertexForCCD(0, 1, v), 3, 4 + k * 10);
  expectPoint(s.getSupportingVertex(0, 1, v), 3 + 0.707106 * 10, 4 + 0.707106 * 10);
  // Pointing away from both edges of the turned wedge: the apex.
  expectPoint(s.getSupportingVertexForCCD(0, -1, v), 3, 4);
}

TEST(Sector, DimensionsAreCheckedInOrder) {
  EXPECT_EQ(errorOf([] { ShapeSector s; }), "半径は正の値でなければなりません");
  EXPECT_EQ(errorOf([] { ShapeSector s(0, -1); }), "半径は正の値でなければなりません");
  EXPECT_EQ(errorOf([] { ShapeSector s(1, 0); }), "中心角は正の値でなければなりません");
  EXPECT_EQ(errorOf([] { ShapeSector s(1, pi); }), "中心角は180度未満でなければなりません");
  ShapeSector s(10, 1);
  EXPECT_EQ(errorOf([&] { s.setRadiusAndCentralAngle(5, 4); }), "中心角は180度未満でなければなりません");
  EXPECT_EQ(s.radius, 10);
  EXPECT_EQ(s.centralAngle, 1);
}

}  // namespace
}  // namespace straightShapesTest
}  // namespace physics::collision::shape
