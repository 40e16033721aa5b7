#pragma once
// The cubic Bezier solver of the custom tween curves: one coordinate of the
// cubic from 0 to 1 whose inner control coordinates are a1 and a2, its
// slope, and the parameter t at which the x curve reaches a given x (a
// sample table, then Newton steps or a bisection). Plain double arithmetic
// in a fixed order.
#include <array>

namespace velmiro::bezier {

class CubicBezier {
 public:
  static constexpr int kSplineTableSize = 11;
  static constexpr double kSampleStepSize = 0.1;
  static constexpr int NEWTON_ITERATIONS = 4;
  static constexpr double NEWTON_MIN_SLOPE = 0.001;
  static constexpr double SUBDIVISION_PRECISION = 1e-7;
  static constexpr int SUBDIVISION_MAX_ITERATIONS = 10;

  using Samples = std::array<double, kSplineTableSize>;

  static double A(double a1, double a2) noexcept { return 1.0 - 3.0 * a2 + 3.0 * a1; }
  static double B(double a1, double a2) noexcept { return 3.0 * a2 - 6.0 * a1; }
  static double C(double a1) noexcept { return 3.0 * a1; }

  static double calcBezier(double t, double a1, double a2) noexcept {
    return ((A(a1, a2) * t + B(a1, a2)) * t + C(a1)) * t;
  }
  static double getSlope(double t, double a1, double a2) noexcept {
    return 3.0 * A(a1, a2) * t * t + 2.0 * B(a1, a2) * t + C(a1);
  }

  // calcBezier(k × 0.1, x1, x2) for k = 0 to 10 (a product, not a sum).
  static Samples getSampleValues(double x1, double x2) noexcept;
  // Only x1 and x2 enter; y1 and y2 are taken as the callers pass them.
  static double getTForX(double x, double x1, double y1, double x2, double y2, const Samples& samples) noexcept;
  static double newtonRaphsonIterate(double x, double guess, double x1, double x2) noexcept;
  static double binarySubdivide(double x, double a, double b, double x1, double x2) noexcept;
  // 0 at x = 0, 1 at x = 1, else the y curve at getTForX.
  static double bezierEasing(double x, double x1, double y1, double x2, double y2, const Samples& samples) noexcept;
};

}  // namespace velmiro::bezier
