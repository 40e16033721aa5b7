// Custom tween curves: segment count, the halving search, exact anchors,
// and the curves without a usable normalisation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "velmiro/animation/parts/CustomTweenRecord.hpp"
#include "velmiro/animation/parts/CustomTweenTools.hpp"
#include "velmiro/bezier/CubicBezier.hpp"

namespace velmiro::animation::parts {
namespace {

using velmiro::bezier::CubicBezier;

TEST(CustomTweenRecord, SegmentCountFromTheLength) {
  struct Case {
    std::size_t length;
    lang::Int segments;
  };
  const Case cases[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}, {9, 1}, {10, 2}, {11, 2}, {12, 2}, {16, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(CustomTweenRecord(std::vector<lang::Int>(c.length, 500000)).segmentNumber(), c.segments) << c.length;
  }
}

TEST(CustomTweenRecord, OneSegmentIsTheUnitBezier) {
  const CustomTweenRecord curve({250000, 100000, 750000, 900000});
  const CubicBezier::Samples s = CubicBezier::getSampleValues(0.25, 0.75);
  for (const double x : {0.1, 0.25, 0.5, 0.8}) {
    EXPECT_EQ(curve.getTweenRatio(x), CubicBezier::bezierEasing(x, 0.25, 0.1, 0.75, 0.9, s)) << x;
  }
  // Integers past the last segment's are ignored.
  const CustomTweenRecord longer({250000, 100000, 750000, 900000, 1, 2});
  EXPECT_EQ(longer.getTweenRatio(0.3), curve.getTweenRatio(0.3));
}

TEST(CustomTweenRecord, AnInnerAnchorAnswersItsOwnY) {
  // Three segments with inner anchors (0.3, 0.6) and (0.7, 0.65).
  const CustomTweenRecord curve({100000, 300000, 200000, 500000, 300000, 600000, 400000, 700000, 600000, 600000, 700000,
                                 650000, 800000, 700000, 900000, 900000});
  EXPECT_EQ(curve.segmentNumber(), 3);
  EXPECT_EQ(curve.getTweenRatio(0.3), 0.6);
  EXPECT_EQ(curve.getTweenRatio(0.7), 0.65);
  // Between the anchors the segment normalises into its box.
  const double mid = curve.getTweenRatio(0.5);
  EXPECT_GT(mid, 0.55);
  EXPECT_LT(mid, 0.75);
  EXPECT_LT(curve.getTweenRatio(0.29), 0.6);
  // Asked again, the kept segment gives the same.
  EXPECT_EQ(curve.getTweenRatio(0.5), mid);
}

TEST(CustomTweenRecord, CurvesWithoutANormalisationStayFinite) {
  // Fewer than four integers: no segment, the ratio is x.
  EXPECT_EQ(CustomTweenRecord({}).getTweenRatio(0.25), 0.25);
  EXPECT_EQ(CustomTweenRecord({1, 2, 3}).getTweenRatio(0.75), 0.75);
  // First segment from (0, 0) to (0.5, 0): its anchors share their y.
  const CustomTweenRecord flatY({100000, 0, 400000, 0, 500000, 0, 600000, 500000, 900000, 900000});
  EXPECT_EQ(flatY.getTweenRatio(0.25), 0.0);
  EXPECT_FALSE(std::isnan(flatY.getTweenRatio(0.75)));
  // Last segment from (1, 0.5) to (1, 1): its anchors share their x, and it
  // answers the right anchor's y.
  const CustomTweenRecord flatX({100000, 100000, 400000, 400000, 1000000, 500000, 1000000, 600000, 1000000, 900000});
  EXPECT_EQ(flatX.getTweenRatio(1.0), 1.0);
  EXPECT_FALSE(std::isnan(flatX.getTweenRatio(0.5)));
}

TEST(CustomTweenTools, ResourceFromEditedPointsAndItsText) {
  const std::vector<lang::Int> resource = CustomTweenTools::toResource({{0, 0}, {0.25, 0.1}, {0.75, 0.9}, {1, 1}});
  EXPECT_EQ(resource, (std::vector<lang::Int>{250000, 100000, 750000, 900000}));
  EXPECT_EQ(CustomTweenTools::toString(resource), "250000,100000,750000,900000");
  // Halves go up, also below zero.
  EXPECT_EQ(CustomTweenTools::toResource({{0, 0}, {0.0000005, -0.0000005}, {0.0000015, -0.0000015}, {1, 1}}),
            (std::vector<lang::Int>{1, 0, 2, -1}));
  EXPECT_EQ(CustomTweenTools::toString({}), "");
}

}  // namespace
}  // namespace velmiro::animation::parts
