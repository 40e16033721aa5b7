/*
 * Pins down the numeric and edge behaviour of small geometry types: ranges, vectors, points,
 * directions and rectangles. Lengths, angles and distances are compared with plain equality
 * because the functions cut them to six decimals, so the expected literals are exact results and
 * not approximations. Invalid input shows in one of two ways: arithmetic without a meaning yields
 * NaN, while an undefined direction raises a ClientError with its own code and text. The interval
 * checks form a sequence in which a step starts from the value the previous one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "lang/Enum.hpp"
#include "vavuzav/common/geom/AxisDirection.hpp"
#include "vavuzav/common/geom/ClosedInterval.hpp"
#include "vavuzav/common/geom/HorizontalDirection.hpp"
#include "vavuzav/common/geom/IRectangleTools.hpp"
#include "vavuzav/common/geom/IsometricDirection.hpp"
#include "vavuzav/common/geom/Point3D.hpp"
#include "vavuzav/common/geom/Point4D.hpp"
#include "vavuzav/common/geom/RectangleTools.hpp"
#include "vavuzav/common/geom/Vector2D.hpp"
#include "vavuzav/common/math/MathExtended.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::geom;
using vavuzav::common::math::MathExtended;
using vavuzav::error::ClientError;

TEST(ClosedInterval, ClampsAfterEveryChange) {
  ClosedInterval a(0, 100, 150);
  EXPECT_EQ(a.value(), 100);
  EXPECT_TRUE(a.isMaximum());
  a.add(-30);
  EXPECT_EQ(a.value(), 70);
  a.setMaximum(50);
  EXPECT_EQ(a.value(), 50);
  // The ratio is taken against the current maximum of 50, so 0.5 gives 25; the earlier maximum of
  // 100 would give 50.
  a.setRatio(0.5);
  EXPECT_EQ(a.value(), 25);
  EXPECT_EQ(a.getRatio(), 0.5);
  // 25 - 40 is -15, which is held at the minimum of 0.
  a.subtract(40);
  EXPECT_TRUE(a.isMinimum());
  a.setMinimum(10);
  EXPECT_EQ(a.value(), 10);

  // The ratio is against max alone, also with a min above 0.
  ClosedInterval b(10, 100, 50);
  b.setRatio(0);
  EXPECT_EQ(b.value(), 10);
  EXPECT_EQ(b.getRatio(), 0.1);

  // With min above max the test against min comes first.
  ClosedInterval c(5, 3);
  c.set(4);
  EXPECT_EQ(c.value(), 5);
  c.set(6);
  EXPECT_EQ(c.value(), 3);

  // With a maximum of 0 the ratio is 0 / 0, so callers must expect NaN.
  EXPECT_TRUE(std::isnan(ClosedInterval(0, 0, 0).getRatio()));
}

TEST(Vector2D, LengthsAndAnglesAreCut) {
  EXPECT_EQ(Vector2D::length({3, 4}), 5);
  // The root of 2 is 1.41421356..., and the cut drops the tail where rounding would give 1.414214.
  EXPECT_EQ(Vector2D::length({1, 1}), 1.414213);
  EXPECT_EQ(Vector2D::angleBetween({1, 0}, {0, 1}), 1.570796);
  EXPECT_EQ(Vector2D::angleBetween({1, 0}, {-1, 0}), 3.141592);
  // Both lengths are cut before the division, so the quotient exceeds 1.
  EXPECT_TRUE(std::isnan(Vector2D::angleBetween({1, 1}, {1, 1})));
  // A zero vector has no direction: its length of 0 turns the quotient into 0 / 0.
  EXPECT_TRUE(std::isnan(Vector2D::angleBetween({0, 0}, {1, 0})));
  EXPECT_EQ(Vector2D::polar(2, 0), (Vector2D{2, 0}));
  // The cut applies to cos and sin, not to the products.
  const Vector2D v = Vector2D::polar(3, 1);
  EXPECT_EQ(v.x, 0.540302 * 3);
  // This component tells the two orders apart: cutting the product would give 2.524412, while
  // 0.84147 * 3 is 2.52441.
  EXPECT_EQ(v.y, 0.84147 * 3);
  EXPECT_EQ(Vector2D::dot({1, 2}, {3, -4}), -5);
}

// The weight belongs to the first point: 0.25 gives 0.25 * 1 + 0.75 * 5 = 4 in the first
// component. Equality is numeric, so a point holding NaN does not equal its own copy.
TEST(Points, InterpolationAndEquality) {
  const Point3D a{1, 2, 3}, b{-4, 8, 0.5};
  EXPECT_TRUE(Point3D::interpolate(a, b, 1).equals(a));
  EXPECT_TRUE(Point3D::interpolate(a, b, 0).equals(b));
  EXPECT_TRUE(Point3D::interpolate(a, b, 0.5).equals(Point3D{-1.5, 5, 1.75}));
  EXPECT_FALSE((Point3D{NAN, 0, 0}).equals(Point3D{NAN, 0, 0}));

  Point4D p{1, 2, 3, 4};
  const Point4D q{5, 6, 7, 8};
  EXPECT_TRUE(Point4D::interpolate(p, q, 0.25).equals(Point4D{4, 5, 6, 7}));
  // The output may be one of the inputs.
  Point4D& out = Point4D::interpolate(p, q, 0.25, p);
  EXPECT_EQ(&out, &p);
  EXPECT_TRUE(p.equals(Point4D{4, 5, 6, 7}));
  // Components left out of the call become 0 and do not keep their old values.
  p.set(9);
  EXPECT_TRUE(p.equals(Point4D{9, 0, 0, 0}));
}

TEST(Points, DistancesUseTheBattleSquareRoot) {
  EXPECT_EQ(MathExtended::pointDistance({0, 0}, {1, 1}), 1.414213);
  EXPECT_EQ(MathExtended::pointDistance3D({1, 1, 1}, {0, 0, 0}), 1.73205);
  EXPECT_EQ(MathExtended::pointDistance4D({0, 1, 2, 3}, {1, 2, 3, 4}), 2);
}

TEST(Directions, SignsAndInversion) {
  EXPECT_EQ(AxisDirection::toSign(AxisDirection::Negative), -1);
  EXPECT_EQ(AxisDirection::inversed(AxisDirection::Positive), AxisDirection::Negative);
  EXPECT_EQ(AxisDirection::inversed(AxisDirection::Negative), AxisDirection::Positive);
  EXPECT_EQ(HorizontalDirection::inversed(HorizontalDirection::Left), HorizontalDirection::Right);
  EXPECT_EQ(HorizontalDirection::toSign(HorizontalDirection::Left), -1);

  struct Bad {
    std::function<void()> call;
    lang::Int code;
    std::string message;
  };
  // 0 and 2 name no direction, and the code tells which of the two types was violated.
  const Bad bad[] = {
      {[] { AxisDirection::inversed(AxisDirection{0}); }, 2385, "AxisDirection未定义"},
      {[] { AxisDirection::inversed(AxisDirection{2}); }, 2385, "AxisDirection未定义"},
      {[] { HorizontalDirection::inversed(HorizontalDirection{0}); }, 2386, "HorizontalDirection未定义"},
  };
  for (const auto& b : bad) {
    try {
      b.call();
      // Without this a call that returns normally would pass unnoticed.
      ADD_FAILURE() << "no error for " << b.code;
    } catch (const ClientError& e) {
      EXPECT_EQ(e.code(), b.code);
      EXPECT_EQ(e.messageText(), b.message);
    }
  }

  EXPECT_EQ(lang::constructorName(IsometricDirection::LeftDown), "LeftDown");
  EXPECT_EQ(lang::constructorIndex(IsometricDirection::RightDown), 3u);
}

TEST(Rectangles, RecordsAndQuadrants) {
  const IRectangle box = IRectangleTools::fromRectangle({0, 0, 10, 10});
  EXPECT_EQ(box, (IRectangle{0, 0, 10, 10, 0, 10, 0, 10}));
  // Both ends belong to the box, so 10 is inside and 10.5 is not.
  EXPECT_TRUE(IRectangleTools::contains(box, 10, 10));
  EXPECT_TRUE(IRectangleTools::contains(box, 0, 0));
  EXPECT_FALSE(IRectangleTools::contains(box, 10.5, 5));
  EXPECT_FALSE(IRectangleTools::contains(box, 5, -0.5));
  // Stored edges are what the test reads, and toRectangle ignores them.
  IRectangle edited = box;
  edited.right = 20;
  edited.width = 1;
  EXPECT_TRUE(IRectangleTools::contains(edited, 15, 5));
  EXPECT_EQ(IRectangleTools::toRectangle(edited), (Rectangle{0, 0, 1, 10}));

  const Rectangle r{0, 0, 10, 10};
  // The split at (4, 6) leaves widths 4 and 6 and heights 6 and 4. Numbering starts at larger x
  // and smaller y, then goes through smaller x.
  EXPECT_EQ(RectangleTools::get1stQuadrant(r, 4, 6), (Rectangle{4, 0, 6, 6}));
  EXPECT_EQ(RectangleTools::get2ndQuadrant(r, 4, 6), (Rectangle{0, 0, 4, 6}));
  EXPECT_EQ(RectangleTools::get3rdQuadrant(r, 4, 6), (Rectangle{0, 6, 4, 4}));
  EXPECT_EQ(RectangleTools::get4thQuadrant(r, 4, 6), (Rectangle{4, 6, 6, 4}));
  EXPECT_EQ(r, (Rectangle{0, 0, 10, 10}));
}

}  // namespace
