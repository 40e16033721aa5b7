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
#include <cmath>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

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
    return tForXInInterval(x, rising_ ? samplesNotAbove(x) : leadingSamplesNotAbove(x));
  }
  // The same for the sample interval i that the scan stops in for x (the
  // interval from sample i to sample i + 1), found by the caller.
  [[gnu::always_inline]] double tForXInInterval(double x, int i) const noexcept {
    const double start = starts_[i];
    const double guess = guessIn(start, samples_[i], spans_[i], x);
    const double slope = slopeAt(guess);
    if (slope >= CubicBezier::NEWTON_MIN_SLOPE) [[likely]] {
      // The four Newton steps, written out without the solver's test of
      // each later slope for zero: a zero slope divides to an infinity, and
      // from one every step after gives an infinity or a NaN. A result that
      // is not finite is so worked out again with the tests, which give
      // the same for a result that is not finite of its own. The first
      // slope is the one just compared, so it is not zero.
      static_assert(CubicBezier::NEWTON_ITERATIONS == 4);
      double t = guess - (xAt(guess) - x) / slope;
      t -= (xAt(t) - x) / slopeAt(t);
      t -= (xAt(t) - x) / slopeAt(t);
      t -= (xAt(t) - x) / slopeAt(t);
      if (std::isfinite(t)) [[likely]] return t;
      return CubicBezier::newtonRaphsonIterate(x, guess, x1_, x2_);
    }
    if (slope == 0.0) return guess;
    return CubicBezier::binarySubdivide(x, start, start + CubicBezier::kSampleStepSize, x1_, x2_);
  }

  double yAt(double t) const noexcept { return cubicAt(ay_, by_, cy_, t); }

  // The pieces of an evaluation, for a caller that lays out the terms of
  // several curves its own way and works out many values of x side by side
  // (CustomTweenRecord's batch): the same operations in the same order as
  // tForXInInterval and yAt, so that the answers are theirs bit for bit.
  //
  // A cubic ((a·t + b)·t + c)·t.
  static double cubicAt(double a, double b, double c, double t) noexcept { return ((a * t + b) * t + c) * t; }
  // Its slope: slopeA·t·t + slopeB·t + c, with slopeA = 3·a, slopeB = 2·b.
  static double slopeOf(double slopeA, double slopeB, double c, double t) noexcept {
    return slopeA * t * t + slopeB * t + c;
  }
  // The Newton start in the interval that begins at `start` and at the
  // sample `sample` and spans `span`: linear between its two samples.
  static double guessIn(double start, double sample, double span, double x) noexcept {
    const double f = (x - sample) / span;
    return start + f * CubicBezier::kSampleStepSize;
  }
  // The terms of both cubics, as tForXInInterval and yAt read them.
  struct Terms {
    double ax, bx, cx, slopeA, slopeB, ay, by, cy;
  };
  Terms terms() const noexcept { return {ax_, bx_, cx_, slopeA_, slopeB_, ay_, by_, cy_}; }
  // Interval i's start (the scan's running sum), first sample and span.
  double intervalStart(int i) const noexcept { return starts_[i]; }
  double intervalSample(int i) const noexcept { return samples_[i]; }
  double intervalSpan(int i) const noexcept { return spans_[i]; }

  // Samples 1 to 9 never fall.
  bool rising() const noexcept { return rising_; }

  // How many of nine values that never fall are not above x (a NaN x is
  // above none); a tenth value, a NaN, pads them. On x86-64 the ten lie
  // 16-byte aligned, two to a comparison.
  static int countNotAbove(const double* values, double x) noexcept {
#if defined(__x86_64__)
    const __m128d v = _mm_set1_pd(x);
    const auto notAbove = [&](int k) { return _mm_castpd_si128(_mm_cmple_pd(_mm_load_pd(values + 2 * k), v)); };
    // Each lane of a comparison is -1 where the value is not above x.
    const __m128i n = _mm_add_epi64(_mm_add_epi64(_mm_add_epi64(notAbove(0), notAbove(1)),
                                                  _mm_add_epi64(notAbove(2), notAbove(3))),
                                    notAbove(4));
    return -static_cast<int>(_mm_cvtsi128_si64(_mm_add_epi64(n, _mm_unpackhi_epi64(n, n))));
#else
    int n = 0;
    for (int k = 0; k < 9; ++k) n += static_cast<int>(values[k] <= x);
    return n;
#endif
  }

 private:
  // The sample intervals: samples k and k + 1 for k = 0 to 9.
  static constexpr int kIntervals = CubicBezier::kSplineTableSize - 1;

  int samplesNotAbove(double x) const noexcept {
#if defined(__x86_64__)
    // The padding after the ninth is a NaN, which is above nothing.
    return countNotAbove(pairs_.data(), x);
#else
    return countNotAbove(samples_.data() + 1, x);
#endif
  }
  int leadingSamplesNotAbove(double x) const noexcept {
    unsigned reached = 0;
    for (int k = 1; k < kIntervals; ++k) reached |= static_cast<unsigned>(samples_[k] <= x) << (k - 1);
    return std::countr_one(reached);
  }
  double xAt(double t) const noexcept { return cubicAt(ax_, bx_, cx_, t); }
  // getSlope: 3·A·t·t + 2·B·t + C, with 3·A and 2·B kept.
  double slopeAt(double t) const noexcept { return slopeOf(slopeA_, slopeB_, cx_, t); }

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
#if defined(__x86_64__)
  // Samples 1 to 9 and a NaN, in pairs.
  alignas(16) std::array<double, 10> pairs_{};
#endif
};

}  // namespace velmiro::bezier
