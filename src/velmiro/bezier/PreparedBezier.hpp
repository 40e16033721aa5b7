#pragma once
// A unit cubic Bezier (from (0, 0) to (1, 1), inner control points (x1, y1)
// and (x2, y2)) prepared for many evaluations: what CubicBezier works out
// again on every call (the coefficients of both curves, the samples, the
// running sums that start each sample interval and the interval widths) is
// worked out once, by the same operations on the same values. Every answer
// is therefore bit for bit CubicBezier's:
//
//   tForX(x) == CubicBezier::getTForX(x, x1, y1, x2, y2, getSampleValues(x1, x2))
//   yAt(t)   == CubicBezier::calcBezier(t, y1, y2)
//
// The sample interval is found without a branch per sample, and the Newton
// steps run inline, so that consecutive evaluations overlap in the
// processor.
#include <array>
#include <bit>

#include "velmiro/bezier/CubicBezier.hpp"

namespace velmiro::bezier {

class PreparedBezier {
 public:
  PreparedBezier() noexcept = default;
  PreparedBezier(double x1, double y1, double x2, double y2) noexcept;

  const CubicBezier::Samples& samples() const noexcept { return samples_; }

  // Inlined into its caller: an evaluation is a long chain of dependent
  // steps, and the fewer instructions it takes, the more of the next
  // evaluation the processor can run alongside.
  [[gnu::always_inline]] double tForX(double x) const noexcept {
    // The interval scan of getTForX stops at the first sample from the
    // second to the tenth that is above x (or not comparable with it). On
    // samples that rise that is the number of those not above x, counted
    // without a branch; samples that fall back somewhere are counted up to
    // the first one above x.
    const int i = rising_ ? samplesNotAbove(x) : leadingSamplesNotAbove(x);
    const double start = starts_[i];
    const double f = (x - samples_[i]) / spans_[i];
    const double guess = start + f * CubicBezier::kSampleStepSize;
    const double slope = slopeAt(guess);
    if (slope >= CubicBezier::NEWTON_MIN_SLOPE) {
      // The four Newton steps, written out. The first one's slope is the
      // one just compared, so it is not zero.
      static_assert(CubicBezier::NEWTON_ITERATIONS == 4);
      double t = guess - (xAt(guess) - x) / slope;
      double s = slopeAt(t);
      if (s == 0.0) return t;
      t -= (xAt(t) - x) / s;
      s = slopeAt(t);
      if (s == 0.0) return t;
      t -= (xAt(t) - x) / s;
      s = slopeAt(t);
      if (s == 0.0) return t;
      return t - (xAt(t) - x) / s;
    }
    if (slope == 0.0) return guess;
    return CubicBezier::binarySubdivide(x, start, start + CubicBezier::kSampleStepSize, x1_, x2_);
  }

  double yAt(double t) const noexcept { return ((ay_ * t + by_) * t + cy_) * t; }

 private:
  // The sample intervals: samples k and k + 1 for k = 0 to 9.
  static constexpr int kIntervals = CubicBezier::kSplineTableSize - 1;

  int samplesNotAbove(double x) const noexcept {
    const auto& s = samples_;
    return static_cast<int>(s[1] <= x) + static_cast<int>(s[2] <= x) + static_cast<int>(s[3] <= x) +
           static_cast<int>(s[4] <= x) + static_cast<int>(s[5] <= x) + static_cast<int>(s[6] <= x) +
           static_cast<int>(s[7] <= x) + static_cast<int>(s[8] <= x) + static_cast<int>(s[9] <= x);
  }
  int leadingSamplesNotAbove(double x) const noexcept {
    unsigned reached = 0;
    for (int k = 1; k < kIntervals; ++k) reached |= static_cast<unsigned>(samples_[k] <= x) << (k - 1);
    return std::countr_one(reached);
  }
  double xAt(double t) const noexcept { return ((ax_ * t + bx_) * t + cx_) * t; }
  // getSlope: 3·A·t·t + 2·B·t + C, with 3·A and 2·B kept.
  double slopeAt(double t) const noexcept { return slopeA_ * t * t + slopeB_ * t + cx_; }

  double x1_ = 0;
  double x2_ = 0;
  double ax_ = 0;
  double bx_ = 0;
  double cx_ = 0;
  double slopeA_ = 0;
  double slopeB_ = 0;
  double ay_ = 0;
  double by_ = 0;
  double cy_ = 0;
  CubicBezier::Samples samples_{};
  // Samples 1 to 9 never fall: a sample not above x has none above x
  // before it.
  bool rising_ = true;
  // starts_[i]: 0.1 added i times, as the scan's running sum reaches it.
  std::array<double, kIntervals> starts_{};
  // spans_[i]: samples_[i + 1] - samples_[i].
  std::array<double, kIntervals> spans_{};
};

}  // namespace velmiro::bezier
