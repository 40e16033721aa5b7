/*
 * Works out the coefficients, samples, interval starts and spans once, with CubicBezier's own
 * operations, so that later evaluations only read them.
 */
#include "velmiro/bezier/PreparedBezier.hpp"

#include <limits>

namespace velmiro::bezier {

PreparedBezier::PreparedBezier(double x1, double y1, double x2, double y2) noexcept
    : x1_(x1),
      x2_(x2),
      ax_(CubicBezier::A(x1, x2)),
      bx_(CubicBezier::B(x1, x2)),
      cx_(CubicBezier::C(x1)),
      slopeA_(3.0 * CubicBezier::A(x1, x2)),
      slopeB_(2.0 * CubicBezier::B(x1, x2)),
      ay_(CubicBezier::A(y1, y2)),
      by_(CubicBezier::B(y1, y2)),
      cy_(CubicBezier::C(y1)),
      samples_(CubicBezier::getSampleValues(x1, x2)) {
  double start = 0.0;
  for (int i = 0; i < kIntervals; ++i) {
    starts_[i] = start;
    start += CubicBezier::kSampleStepSize;
    spans_[i] = samples_[i + 1] - samples_[i];
  }
  // Samples 0 and 10 are left out because the scan never compares them with x; a NaN among the
  // others clears rising_.
  for (int k = 2; k < kIntervals; ++k) rising_ = rising_ && samples_[k - 1] <= samples_[k];
#if defined(__x86_64__)
  for (int k = 1; k < kIntervals; ++k) pairs_[k - 1] = samples_[k];
  // A NaN is never counted, so the count stays at most 9.
  pairs_[9] = std::numeric_limits<double>::quiet_NaN();
#endif
}

}  // namespace velmiro::bezier
