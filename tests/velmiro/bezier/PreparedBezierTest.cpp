// The prepared curve answers bit for bit what the solver's functions answer
// when called afresh, over curves whose samples rise, fall back or flatten
// out, and over values of x on and between the samples.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "velmiro/bezier/CubicBezier.hpp"
#include "velmiro/bezier/PreparedBezier.hpp"

namespace velmiro::bezier {
namespace {

struct Curve {
  double x1, y1, x2, y2;
};

// Steep, straight, flat at both ends, flat at t = 1 (bisection), falling
// back (samples that do not rise), and control points outside the box.
const Curve kCurves[] = {{0.25, 0.1, 0.75, 0.9},
                         {1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3},
                         {0.42, 0, 0.58, 1},
                         {0, 0, 1, 1},
                         {1.5, -0.5, -0.5, 1.5},
                         {0.9, 0.1, 0.1, 0.9},
                         {-0.3, 0.2, 1.3, 0.8},
                         {0, 1, 0, 1},
                         {1, 0, 1, 0}};

std::vector<double> xsFor(const CubicBezier::Samples& samples) {
  std::vector<double> xs{0.0, 1.0, -0.05, 1.05, -1e-9, 1 - 1e-9, std::numeric_limits<double>::quiet_NaN()};
  for (int k = 0; k <= 997; ++k) xs.push_back(k / 997.0);
  for (const double s : samples) {
    xs.push_back(s);
    xs.push_back(std::nextafter(s, -1.0));
    xs.push_back(std::nextafter(s, 2.0));
  }
  return xs;
}

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

TEST(PreparedBezier, AnswersAsTheSolverDoesAfresh) {
  for (const Curve& c : kCurves) {
    const PreparedBezier prepared(c.x1, c.y1, c.x2, c.y2);
    const CubicBezier::Samples samples = CubicBezier::getSampleValues(c.x1, c.x2);
    for (int k = 0; k < CubicBezier::kSplineTableSize; ++k) EXPECT_EQ(bits(prepared.samples()[k]), bits(samples[k]));
    for (const double x : xsFor(samples)) {
      const double t = CubicBezier::getTForX(x, c.x1, c.y1, c.x2, c.y2, samples);
      EXPECT_EQ(bits(prepared.tForX(x)), bits(t)) << c.x1 << " " << c.x2 << " x=" << x;
      EXPECT_EQ(bits(prepared.yAt(t)), bits(CubicBezier::calcBezier(t, c.y1, c.y2))) << x;
    }
  }
}

}  // namespace
}  // namespace velmiro::bezier
