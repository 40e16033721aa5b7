#pragma once
// A custom tween curve of a layout (an entry of its `c`): integers in units
// of 1,000,000 describing n cubic Bezier segments from the fixed anchor
// (0, 0) to the fixed anchor (1, 1). Segment k's first control point stands
// at positions 6k and 6k + 1, its second at 6k + 2 and 6k + 3, and from
// k = 1 on its start anchor at 6k - 2 and 6k - 1; n is the whole part of
// (length + 2) / 6, and integers past the last segment's are ignored.
//
// A curve of fewer than four integers has no segment: its ratio is x
// itself. The ratio of a curve of up to four segments whose starts rise (as
// the inner anchors of a curve do) is worked out here, inline, and its
// segment records are all made at construction. When every segment is
// direct, the segment and the sample interval of an x from 0 up to 1 come
// from a table of buckets of x, made at construction too; otherwise the
// segment is found by counting the starts x is not below, without a
// branch. Those of longer curves are searched for by halving, and a
// segment's record is made when a ratio first falls in it and kept.
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "lang/Int.hpp"
#include "velmiro/animation/parts/DoubleOrder.hpp"
#include "velmiro/animation/parts/SegmentRecord.hpp"
#include "velmiro/bezier/CubicBezier.hpp"
#include "velmiro/bezier/PreparedBezier.hpp"

namespace velmiro::animation::parts {

class CustomTweenRecord {
 public:
  explicit CustomTweenRecord(std::vector<lang::Int> resource);

  // The eased ratio at x, the fraction of the key's span (0 < x < 1).
  // Always inlined: a call costs the caller the overlap of consecutive
  // ratios, and out of line the curve's fields are read again each time.
  //
  // Each ratio is a long chain of dependent divisions, and the processor
  // overlaps the chains of consecutive ratios only as far as its window of
  // instructions reaches: the fewer instructions outside the chain, the
  // more of the next ratios run alongside. So a direct curve finds its
  // segment and sample interval together, by one bucket of x (see
  // bucketThresholds_) and at most one comparison, and reads everything the solver
  // needs from the one set of terms the pair has; the solver's plain steps
  // follow inline. Anything else (x outside the buckets, a bucket without
  // its own pair, a solver that leaves the plain Newton steps, a curve not
  // direct) is worked out by unbucketedRatio, which gives the same bits.
  [[gnu::always_inline]] double getTweenRatio(double x) const {
    using velmiro::bezier::PreparedBezier;
    const std::uint64_t b = bucketOf(x * bucketScale_);
    if (b < bucketCount_) [[likely]] {
      // A branch, not a selection: keys ask for their in-between frames in
      // order, where x crosses a threshold once, and the branch lets the
      // solver start before the comparison is done.
      std::uint32_t at = bucketBelow_[b];
      if (x >= bucketThresholds_[b]) at = bucketFrom_[b];
      const LaneTerms& c = *reinterpret_cast<const LaneTerms*>(reinterpret_cast<const char*>(laneTerms_.data()) + at);
      // SegmentRecord::getYForUnitInInterval of the pair's segment and
      // interval: the same operations on the same terms, in the same order.
      const double u = (x - c.leftX) / c.width;
      const double guess = PreparedBezier::guessIn(c.start, c.sample, c.span, u);
      const double slope = PreparedBezier::slopeOf(c.curve.slopeA, c.curve.slopeB, c.curve.cx, guess);
      if (slope >= velmiro::bezier::CubicBezier::NEWTON_MIN_SLOPE) [[likely]] {
        static_assert(velmiro::bezier::CubicBezier::NEWTON_ITERATIONS == 4);
        const auto newton = [&c, u](double t) {
          return t - (PreparedBezier::cubicAt(c.curve.ax, c.curve.bx, c.curve.cx, t) - u) /
                         PreparedBezier::slopeOf(c.curve.slopeA, c.curve.slopeB, c.curve.cx, t);
        };
        const double first =
            guess - (PreparedBezier::cubicAt(c.curve.ax, c.curve.bx, c.curve.cx, guess) - u) / slope;
        // A step is a function of t alone: once one leaves t's bits as they
        // were, every later one does too, and the last two steps are skipped
        // with the same bits. Most ratios settle so by the second step. The
        // test is of bits, not values (a zero's sign counts), and the branch
        // lets y start from the first step's t before the second is done.
        const double second = newton(first);
        double t = first;
        if (std::bit_cast<std::uint64_t>(second) != std::bit_cast<std::uint64_t>(first))
          t = newton(newton(second));
        const double y =
            SegmentRecord::lerp(PreparedBezier::cubicAt(c.curve.ay, c.curve.by, c.curve.cy, t), c.leftY, c.rightY);
        // The solver's plain steps hold where t is finite. A t that is not
        // gives a y that is a NaN: no cubic of it is finite, and the lerp of
        // an infinity is a NaN unless its two anchor ys have opposite signs,
        // and such segments have no bucket. A NaN from a finite t is worked
        // out again, to the same bits. Testing y takes one instruction
        // fewer than testing t.
        if (!std::isnan(y)) [[likely]] return y;
      }
    }
    return unbucketedRatio(x);
  }
  // The ratios of many values of x at once: out[i] is getTweenRatio(xs[i])
  // bit for bit (out may be xs itself; the sizes must agree). Where every
  // segment is direct, several values are worked out side by side, step by
  // step: each value's solver is a chain of dependent divisions, and the
  // chains of neighbouring values then overlap in the processor instead of
  // following one another. A value whose solver leaves the plain Newton
  // steps (a slope too low, a result not finite) is worked out again one at
  // a time. The key walk asks for a custom tween's in-between frames so.
  void getTweenRatios(std::span<const double> xs, std::span<double> out) const;
  const std::vector<lang::Int>& resource() const noexcept { return resource_; }
  lang::Int segmentNumber() const noexcept { return segmentNumber_; }

 private:
  // The ratio of a curve not counted: no segment, or the halving search.
  double searchedRatio(double x) const;
  // getTweenRatio without the buckets.
  [[gnu::noinline]] double unbucketedRatio(double x) const {
    if (!counted_) [[unlikely]] return searchedRatio(x);
    // The segment and the sample interval are found by comparing x itself
    // with the starts and thresholds as doubles.
    const std::size_t k = countedSegmentOfX(x);
    // The segment's unitOf(x), from copies of its start and width that lie
    // together.
    const double u = (x - countedLeftX_[k]) / countedWidth_[k];
    const SegmentRecord& record = *segments_[k];
    if (direct_) return record.getYForUnitInInterval(u, record.intervalOf(x));
    return record.getYForUnit(u);
  }
  // The bucket of a direct curve's x from x × bucketScale_: its whole part
  // toward zero, and past every bucket (at least 2^63) for a NaN, a part
  // that does not fit 63 bits, and from -1 down.
  [[gnu::always_inline]] static std::uint64_t bucketOf(double scaled) noexcept {
#if defined(__x86_64__)
    // cvttsd2si gives 2^63 for a NaN and for what does not fit.
    return static_cast<std::uint64_t>(_mm_cvttsd_si64(_mm_set_sd(scaled)));
#else
    return scaled > -1.0 && scaled < 0x1p62 ? static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled))
                                            : ~std::uint64_t{0};
#endif
  }
  // The flat index (segment × kIntervals + interval) of the terms that
  // unbucketedRatio's direct path reads for x (not a NaN).
  std::uint32_t pairOf(double x) const noexcept;
  void prepareBuckets();
  // The counted segment of an x given by its DoubleOrder key and whether it
  // is a NaN: the last segment whose start x is not above x, as the halving
  // search of lo = 0, hi = n - 1 and mid = lo + ceil((hi - lo) / 2) finds
  // it. Over starts that rise, the search lands on the number of starts
  // that x is not below (a NaN is below none: its key is above every
  // start's). Past the last start the padding is +infinity, which only a
  // NaN or an infinite x is not below: the count is then held to the last
  // segment, where the search lands for those too.
  [[gnu::always_inline]] std::size_t countedSegmentOf(bool nan, std::uint64_t key) const noexcept {
    static_assert(kMostCountedSegments == 4);
    const std::uint64_t startKey = nan ? ~std::uint64_t{0} : key;
    lang::Int lo = static_cast<lang::Int>(startKey >= countedStartKeys_[0]) +
                   static_cast<lang::Int>(startKey >= countedStartKeys_[1]) +
                   static_cast<lang::Int>(startKey >= countedStartKeys_[2]);
    lo = lo < segmentNumber_ - 1 ? lo : segmentNumber_ - 1;
    return static_cast<std::size_t>(lo);
  }
  // countedSegmentOf by comparisons of x with the starts as doubles: x is
  // not below a start exactly when !(x < start), which holds for a NaN
  // too; the padding past the last start is +infinity, and the count is
  // held to the last segment as there. Written as three comparisons, which
  // the compiler keeps free of branches.
  [[gnu::always_inline]] std::size_t countedSegmentOfX(double x) const noexcept {
    static_assert(kMostCountedSegments == 4);
    lang::Int lo = static_cast<lang::Int>(!(x < countedStarts_[0])) + static_cast<lang::Int>(!(x < countedStarts_[1])) +
                   static_cast<lang::Int>(!(x < countedStarts_[2]));
    lo = lo < segmentNumber_ - 1 ? lo : segmentNumber_ - 1;
    return static_cast<std::size_t>(lo);
  }
  // Values worked out side by side in the batch.
  static constexpr std::size_t kLanes = 8;
  void ratiosSideBySide(const double* xs, double* out) const noexcept;
  const SegmentRecord& segment(lang::Int k) const;
  std::vector<lang::Int> resource_;
  lang::Int segmentNumber_;
  // startX_[k]: segment k's start x, resource[6k - 2] / 1,000,000 (k >= 1;
  // startX_[0] is never compared).
  std::vector<double> startX_;
  // Up to this many segments whose starts rise are counted.
  static constexpr lang::Int kMostCountedSegments = 4;
  // Some segments, startX_[1] to startX_[n - 1] never falling, and no more
  // than kMostCountedSegments of them: every record is made.
  bool counted_ = true;
  // The DoubleOrder keys of startX_[1] to startX_[3], +infinity's past the
  // last segment.
  std::array<std::uint64_t, kMostCountedSegments - 1> countedStartKeys_{};
  // startX_[1] to startX_[3] as doubles, +infinity past the last segment.
  std::array<double, kMostCountedSegments - 1> countedStarts_{};
  // The counted segments' leftX and width.
  std::array<double, kMostCountedSegments> countedLeftX_{};
  std::array<double, kMostCountedSegments> countedWidth_{};
  // Counted, and every segment direct (SegmentRecord::direct).
  bool direct_ = false;
  mutable std::vector<std::optional<SegmentRecord>> segments_;
  // Direct curves: what one evaluation in segment k and sample interval i
  // reads, together at laneTerms_[k × kIntervals + i].
  static constexpr int kIntervals = velmiro::bezier::CubicBezier::kSplineTableSize - 1;
  // 128 bytes, two cache lines, so that the bucket's pair finds its terms
  // by a shift.
  struct alignas(64) LaneTerms {
    double leftX, width;
    double start, sample, span;
    velmiro::bezier::PreparedBezier::Terms curve;
    double leftY, rightY;
  };
  std::vector<LaneTerms> laneTerms_;
  // Direct curves: x × bucketScale_ (a power of two, so exact) cut into
  // bucketCount_ buckets by its whole part, each bucket the x of one
  // stretch of 1 / bucketScale_ from 0 up (bucket 0 also holds the x just
  // below 0). Within a bucket the pair of segment and interval changes at
  // most once, at threshold: laneTerms_[below] below it, laneTerms_[from]
  // from it on. A bucket where it changes more often (the curve's
  // thresholds crowd closer than any bucket width tried) names the last
  // entry of laneTerms_, all NaNs, whose first slope sends the ratio to
  // unbucketedRatio. Other curves have no bucket.
  static constexpr std::uint32_t kLeastBuckets = 64;
  static constexpr std::uint32_t kMostBuckets = 1024;
  // Bucket b's threshold (+infinity where the pair does not change) and
  // its two pairs as byte offsets of their terms in laneTerms_, apart so
  // that each is read by x's bucket straight away.
  std::vector<double> bucketThresholds_;
  std::vector<std::uint32_t> bucketBelow_;
  std::vector<std::uint32_t> bucketFrom_;
  double bucketScale_ = 0;
  std::uint64_t bucketCount_ = 0;
};

}  // namespace velmiro::animation::parts
