/*
 * Solves the x cubic for t, then evaluates the y cubic there. The sample table gives a starting
 * interval and a linear guess; the slope at that guess chooses between Newton steps, the guess
 * itself and a bisection of the interval.
 */
#include "velmiro/bezier/CubicBezier.hpp"

#include <cmath>

namespace velmiro::bezier {

CubicBezier::Samples CubicBezier::getSampleValues(double x1, double x2) noexcept {
  Samples samples{};
  for (int k = 0; k < kSplineTableSize; ++k) samples[k] = calcBezier(k * kSampleStepSize, x1, x2);
  return samples;
}

double CubicBezier::getTForX(double x, double x1, double /*y1*/, double x2, double /*y2*/,
                             const Samples& samples) noexcept {
  // The interval of the samples that holds x; its start is a running sum.
  double start = 0.0;
  int i = 1;
  // Stops at interval 0 for an x below the second sample or a NaN, and at interval 9 at the
  // latest.
  while (i != kSplineTableSize - 1 && samples[i] <= x) {
    // Summing differs from multiplying in the last bits: eight steps give 0.7999999999999999, not
    // 0.8. PreparedBezier sums likewise to match.
    start += kSampleStepSize;
    ++i;
  }
  --i;
  const double f = (x - samples[i]) / (samples[i + 1] - samples[i]);
  const double guess = start + f * kSampleStepSize;
  const double slope = getSlope(guess, x1, x2);
  if (slope >= NEWTON_MIN_SLOPE) return newtonRaphsonIterate(x, guess, x1, x2);
  if (slope == 0.0) return guess;
  // A slope below the limit that is not zero, a negative or a NaN one.
  return binarySubdivide(x, start, start + kSampleStepSize, x1, x2);
}

double CubicBezier::newtonRaphsonIterate(double x, double guess, double x1, double x2) noexcept {
  double t = guess;
  for (int k = 0; k < NEWTON_ITERATIONS; ++k) {
    const double slope = getSlope(t, x1, x2);
    // A flat spot would divide by zero, so the t reached so far is kept.
    if (slope == 0.0) return t;
    t -= (calcBezier(t, x1, x2) - x) / slope;
  }
  return t;
}

double CubicBezier::binarySubdivide(double x, double a, double b, double x1, double x2) noexcept {
  double m = 0.0;
  int taken = 0;
  double d = 0.0;
  do {
    m = a + (b - a) / 2.0;
    d = calcBezier(m, x1, x2) - x;
    // Keeps the half holding x on a rising curve; ten halvings narrow 0.1 to about 0.0001.
    if (d > 0.0) {
      b = m;
    } else {
      a = m;
    }
    ++taken;
  } while (std::fabs(d) > SUBDIVISION_PRECISION && taken < SUBDIVISION_MAX_ITERATIONS);
  return m;
}

double CubicBezier::bezierEasing(double x, double x1, double y1, double x2, double y2,
                                 const Samples& samples) noexcept {
  if (x == 0.0) return 0.0;
  if (x == 1.0) return 1.0;
  return calcBezier(getTForX(x, x1, y1, x2, y2, samples), y1, y2);
}

}  // namespace velmiro::bezier
