// Custom tween curves: segment count, the halving search, exact anchors,
// the curves without a usable normalisation, and many ratios at once.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "velmiro/animation/parts/CustomTweenRecord.hpp"
#include "velmiro/animation/parts/CustomTweenTools.hpp"
#include "velmiro/animation/parts/SegmentRecord.hpp"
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

// The ratio as the curve's rules give it, every value worked out afresh on
// each call by the solver's own functions.
double ratioAfresh(const std::vector<lang::Int>& r, double x) {
  const auto at = [&r](lang::Int i) { return r[static_cast<std::size_t>(i)] / 1000000.0; };
  const auto n = static_cast<lang::Int>((r.size() + 2) / 6);
  if (n == 0) return x;
  lang::Int lo = 0;
  lang::Int hi = n - 1;
  while (lo != hi) {
    const lang::Int mid = lo + (hi - lo + 1) / 2;
    if (x < at(6 * mid - 2)) {
      hi = mid - 1;
    } else {
      lo = mid;
    }
  }
  const lang::Int c = 6 * lo;
  const double lx = lo == 0 ? 0.0 : at(c - 2);
  const double ly = lo == 0 ? 0.0 : at(c - 1);
  const double rx = lo == n - 1 ? 1.0 : at(c + 4);
  const double ry = lo == n - 1 ? 1.0 : at(c + 5);
  if (rx == lx || ry == ly) return ry;
  const double x1 = SegmentRecord::inverseLerp(at(c), lx, rx);
  const double y1 = SegmentRecord::inverseLerp(at(c + 1), ly, ry);
  const double x2 = SegmentRecord::inverseLerp(at(c + 2), lx, rx);
  const double y2 = SegmentRecord::inverseLerp(at(c + 3), ly, ry);
  const double u = SegmentRecord::inverseLerp(x, lx, rx);
  const CubicBezier::Samples samples = CubicBezier::getSampleValues(x1, x2);
  const double v = u == 0.0   ? 0.0
                   : u == 1.0 ? 1.0
                              : CubicBezier::calcBezier(CubicBezier::getTForX(u, x1, y1, x2, y2, samples), y1, y2);
  return SegmentRecord::lerp(v, ly, ry);
}

TEST(CustomTweenRecord, KeptSegmentsAnswerAsTheRulesDoAfresh) {
  const std::vector<std::vector<lang::Int>> curves{
      {250000, 100000, 750000, 900000},
      {100000, 300000, 200000, 500000, 300000, 600000, 400000, 700000, 600000, 600000, 700000, 650000, 800000, 700000,
       900000, 900000},
      // Two segments with a control point outside the box, and a flat end.
      {600000, -200000, 400000, 500000, 500000, 500000, 500000, 900000, 1000000, 1000000},
      // Five segments whose starts rise.
      {100000, 100000, 150000, 150000, 200000, 200000, 250000, 250000, 300000, 300000, 350000, 350000, 400000, 400000,
       450000, 450000, 500000, 500000, 600000, 600000, 650000, 650000, 700000, 700000, 800000, 800000, 900000, 900000},
      // Inner anchors out of order: the search goes as the halving steps go.
      {100000, 100000, 200000, 200000, 800000, 300000, 850000, 350000, 900000, 200000, 250000, 250000, 300000,
       300000, 400000, 400000, 500000, 500000, 600000, 600000, 700000, 800000, 900000, 950000, 950000, 990000},
  };
  for (const std::vector<lang::Int>& r : curves) {
    const CustomTweenRecord curve(r);
    std::vector<double> xs{0.0,
                           1.0,
                           0.3,
                           0.7,
                           0.8,
                           0.2,
                           0.25,
                           0.5,
                           0.9,
                           -0.5,
                           1.5,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           // Signed zeros, the least magnitudes and NaNs of
                           // either sign: the segment and interval searches
                           // compare x as the double comparisons do.
                           -0.0,
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min(),
                           std::nextafter(0.3, 0.0),
                           std::nextafter(0.7, 1.0),
                           -std::numeric_limits<double>::quiet_NaN()};
    for (int k = 1; k < 500; ++k) xs.push_back(((k * 7919) % 500) / 500.0);
    for (const double x : xs) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(curve.getTweenRatio(x)), std::bit_cast<std::uint64_t>(ratioAfresh(r, x)))
          << r.size() << " x=" << x;
    }
  }
}

// Segments that find the solver's sample interval from x itself: at and
// next to every x where the normalised x reaches a sample (where a
// threshold one step off would change the interval), the answer is the
// rules' afresh.
TEST(CustomTweenRecord, DirectSegmentsAnswerAsTheRulesDoAtTheirSampleBoundaries) {
  const std::vector<std::vector<lang::Int>> curves{
      {250000, 100000, 750000, 900000},
      {420000, 0, 580000, 1000000},
      {100000, 300000, 200000, 500000, 300000, 600000, 400000, 700000, 600000, 600000, 700000, 650000, 800000, 700000,
       900000, 900000},
      // Flat in the middle: samples crowd together there.
      {900000, 100000, 100000, 900000},
  };
  const auto at = [](const std::vector<lang::Int>& r, std::size_t i) { return r[i] / 1000000.0; };
  for (const std::vector<lang::Int>& r : curves) {
    const CustomTweenRecord curve(r);
    const auto n = static_cast<std::size_t>(curve.segmentNumber());
    std::vector<double> xs;
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t c = 6 * k;
      const bool first = k == 0;
      const bool last = k + 1 == n;
      const SegmentRecord s(first ? 0.0 : at(r, c - 2), first ? 0.0 : at(r, c - 1), at(r, c), at(r, c + 1),
                            at(r, c + 2), at(r, c + 3), last ? 1.0 : at(r, c + 4), last ? 1.0 : at(r, c + 5));
      EXPECT_TRUE(s.direct()) << r.size() << " segment " << k;
      std::vector<double> centres{s.leftX, s.rightX};
      for (const double sample : s.sampleValues()) centres.push_back(s.leftX + sample * s.width());
      for (const double m : centres) {
        double below = m;
        double above = m;
        xs.push_back(m);
        for (int step = 0; step < 4; ++step) {
          below = std::nextafter(below, -2.0);
          above = std::nextafter(above, 2.0);
          xs.push_back(below);
          xs.push_back(above);
        }
      }
    }
    for (const double x : xs) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(curve.getTweenRatio(x)), std::bit_cast<std::uint64_t>(ratioAfresh(r, x)))
          << r.size() << " x=" << x;
    }
  }
}

// A direct curve finds its segment and sample interval by the bucket of x
// (a fraction of a power of two from 1/64 to 1/1,024 of the unit): at and
// next to every edge a bucket can have, and at the crowded and the mixed-sign
// stretches that take the longer way, the answer is the rules' afresh.
TEST(CustomTweenRecord, BucketedRatiosAnswerAsTheRulesDoAtEveryBucketEdge) {
  const std::vector<std::vector<lang::Int>> curves{
      {100000, 300000, 200000, 500000, 300000, 600000, 400000, 700000, 600000, 600000, 700000, 650000, 800000, 700000,
       900000, 900000},
      // Samples crowded where the x curve is all but flat.
      {999500, 0, 500, 1000000},
      {900000, 100000, 100000, 900000},
      // An inner anchor below 0: the second segment's anchor ys have
      // opposite signs, the first's meet at 0.
      {100000, -100000, 300000, -300000, 500000, -200000, 600000, 0, 900000, 1100000},
      // Inner anchors on bucket edges.
      {100000, 100000, 200000, 200000, 250000, 300000, 300000, 400000, 500000, 500000, 750000, 600000, 800000, 700000,
       900000, 900000},
  };
  std::vector<double> xs{-1.0 / 64, -1.0 / 1024, -0.0, 0.0, 1.0, std::numeric_limits<double>::denorm_min(),
                         -std::numeric_limits<double>::denorm_min()};
  for (int b = 0; b <= 1024; ++b) {
    double below = b / 1024.0;
    double above = below;
    xs.push_back(below);
    for (int step = 0; step < 2; ++step) {
      below = std::nextafter(below, -2.0);
      above = std::nextafter(above, 2.0);
      xs.push_back(below);
      xs.push_back(above);
    }
  }
  for (int k = 0; k < 4000; ++k) xs.push_back(((k * 7919) % 4000 + 0.5) / 4000);
  for (const std::vector<lang::Int>& r : curves) {
    const CustomTweenRecord curve(r);
    for (const double x : xs) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(curve.getTweenRatio(x)), std::bit_cast<std::uint64_t>(ratioAfresh(r, x)))
          << r.size() << " x=" << x;
    }
  }
}

// The batch answers as one value at a time, bit for bit: over curves whose
// segments are all direct (worked out side by side), curves with a flat or
// steep stretch (values whose solver leaves the plain Newton steps), curves
// searched by halving and curves with no segment; over the segment starts,
// the sample boundaries and their neighbours, signed zeros, NaNs and
// infinities, each of them in every place of a group of values worked out
// together, and written over its own input too.
TEST(CustomTweenRecord, ManyRatiosAtOnceAnswerAsOneAtATime) {
  const std::vector<std::vector<lang::Int>> curves{
      {250000, 100000, 750000, 900000},
      {420000, 0, 580000, 1000000},
      {100000, 300000, 200000, 500000, 300000, 600000, 400000, 700000, 600000, 600000, 700000, 650000, 800000, 700000,
       900000, 900000},
      // Direct, with an x curve all but flat at its middle: there the first
      // slope is below the least one and the solver bisects.
      {999500, 0, 500, 1000000},
      // Flat at both ends.
      {0, 0, 1000000, 1000000},
      {900000, 100000, 100000, 900000},
      {1000000, 0, 1000000, 0},
      {600000, -200000, 400000, 500000, 500000, 500000, 500000, 900000, 1000000, 1000000},
      {100000, 100000, 150000, 150000, 200000, 200000, 250000, 250000, 300000, 300000, 350000, 350000, 400000, 400000,
       450000, 450000, 500000, 500000, 600000, 600000, 650000, 650000, 700000, 700000, 800000, 800000, 900000, 900000},
      {},
  };
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double tiny = std::numeric_limits<double>::denorm_min();
  for (const std::vector<lang::Int>& r : curves) {
    const CustomTweenRecord curve(r);
    std::vector<double> xs{0.0, -0.0, 1.0, -1.0, 0.5, 1.5, nan, -nan, inf, -inf, tiny, -tiny, 1e-300, 1 - 1e-16};
    // Every segment start and every sample boundary of a segment's
    // normalised x, with their neighbours.
    const auto n = static_cast<std::size_t>(curve.segmentNumber());
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t c = 6 * k;
      const auto at = [&r](std::size_t i) { return r[i] / 1000000.0; };
      const bool first = k == 0;
      const bool last = k + 1 == n;
      const SegmentRecord s(first ? 0.0 : at(c - 2), first ? 0.0 : at(c - 1), at(c), at(c + 1), at(c + 2),
                            at(c + 3), last ? 1.0 : at(c + 4), last ? 1.0 : at(c + 5));
      std::vector<double> centres{s.leftX, s.rightX};
      for (const double sample : s.sampleValues()) centres.push_back(s.leftX + sample * s.width());
      for (const double m : centres) {
        double below = m;
        double above = m;
        xs.push_back(m);
        for (int step = 0; step < 3; ++step) {
          below = std::nextafter(below, -2.0);
          above = std::nextafter(above, 2.0);
          xs.push_back(below);
          xs.push_back(above);
        }
      }
    }
    for (int k = 0; k <= 1000; ++k) xs.push_back(((k * 7919) % 1001) / 1000.0);
    std::vector<std::uint64_t> expected;
    for (const double x : xs) expected.push_back(std::bit_cast<std::uint64_t>(curve.getTweenRatio(x)));
    // Shifted by 0 to 8 values, so that each value takes every place in a
    // group and the groups end anywhere.
    for (std::size_t shift = 0; shift <= 8; ++shift) {
      const std::span<const double> in = std::span<const double>(xs).subspan(shift);
      std::vector<double> out(in.size());
      curve.getTweenRatios(in, out);
      std::vector<double> inPlace(in.begin(), in.end());
      curve.getTweenRatios(inPlace, inPlace);
      for (std::size_t i = 0; i < in.size(); ++i) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(out[i]), expected[shift + i]) << r.size() << " x=" << in[i];
        ASSERT_EQ(std::bit_cast<std::uint64_t>(inPlace[i]), expected[shift + i]) << r.size() << " x=" << in[i];
      }
    }
  }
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
