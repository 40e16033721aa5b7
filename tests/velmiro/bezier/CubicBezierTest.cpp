// The cubic Bezier solver: samples, the parameter search and its two
// refinements.
#include <gtest/gtest.h>

#include <cmath>

#include "velmiro/bezier/CubicBezier.hpp"

namespace velmiro::bezier {
namespace {

TEST(CubicBezier, SamplesAreTakenAtProductsOfTheStep) {
  const double x1 = 0.42;
  const double x2 = 0.58;
  const CubicBezier::Samples s = CubicBezier::getSampleValues(x1, x2);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(s[k], CubicBezier::calcBezier(k * 0.1, x1, x2)) << k;
  EXPECT_EQ(s[0], 0.0);
  EXPECT_DOUBLE_EQ(s[10], 1.0);
}

TEST(CubicBezier, CoefficientsAndSlope) {
  // x1 = 0, x2 = 1: x(t) = 3t² - 2t³.
  EXPECT_EQ(CubicBezier::A(0, 1), -2.0);
  EXPECT_EQ(CubicBezier::B(0, 1), 3.0);
  EXPECT_EQ(CubicBezier::C(0), 0.0);
  EXPECT_DOUBLE_EQ(CubicBezier::calcBezier(0.5, 0, 1), 0.5);
  EXPECT_DOUBLE_EQ(CubicBezier::getSlope(0.5, 0, 1), 1.5);
}

TEST(CubicBezier, ParameterForXByNewtonOnASteepCurve) {
  const double x1 = 0.25;
  const double x2 = 0.75;
  const CubicBezier::Samples s = CubicBezier::getSampleValues(x1, x2);
  for (const double x : {0.05, 0.3, 0.5, 0.77, 0.95}) {
    const double t = CubicBezier::getTForX(x, x1, 0, x2, 1, s);
    EXPECT_NEAR(CubicBezier::calcBezier(t, x1, x2), x, 1e-9) << x;
  }
}

TEST(CubicBezier, AFlatEndBisectsTheLastIntervalFromARunningSum) {
  // x(t) = 3t² - 2t³ is flat at t = 1: just below x = 1 the slope at the
  // guess is under the Newton limit, and the search bisects the last
  // interval, which starts at 0.1 added nine times.
  const CubicBezier::Samples s = CubicBezier::getSampleValues(0, 1);
  const double x = 1 - 1e-9;
  double start = 0;
  for (int i = 0; i < 9; ++i) start += 0.1;
  EXPECT_NE(start, 0.9);
  EXPECT_EQ(CubicBezier::getTForX(x, 0, 0, 1, 1, s), CubicBezier::binarySubdivide(x, start, start + 0.1, 0, 1));
}

TEST(CubicBezier, BisectionStopsAfterTenMidpoints) {
  // x = 0.5 lies outside [0, 0.1] on a near-straight curve: every midpoint
  // falls short, and the tenth is returned.
  EXPECT_DOUBLE_EQ(CubicBezier::binarySubdivide(0.5, 0, 0.1, 1.0 / 3, 2.0 / 3), 0.1 - 0.1 / 1024);
  // Close enough on the first midpoint: returned at once.
  EXPECT_EQ(CubicBezier::binarySubdivide(0.05, 0, 0.1, 1.0 / 3, 2.0 / 3), 0.05);
}

TEST(CubicBezier, EasingIsExactAtTheEnds) {
  const CubicBezier::Samples s = CubicBezier::getSampleValues(0.42, 0.58);
  EXPECT_EQ(CubicBezier::bezierEasing(0, 0.42, 0, 0.58, 1, s), 0.0);
  EXPECT_EQ(CubicBezier::bezierEasing(1, 0.42, 0, 0.58, 1, s), 1.0);
  EXPECT_NEAR(CubicBezier::bezierEasing(0.5, 0.42, 0, 0.58, 1, s), 0.5, 1e-9);
}

}  // namespace
}  // namespace velmiro::bezier
