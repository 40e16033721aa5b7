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
// the inner anchors of a curve do) is worked out here, inline: its segment
// is found by counting the starts x is not below, without a branch, and its
// segment records are all made at construction (when every segment is
// direct, the sample interval too is found from x). Those of longer curves
// are searched for by halving, and a segment's record is made when a ratio
// first falls in it and kept.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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
  [[gnu::always_inline]] double getTweenRatio(double x) const {
    if (!counted_) [[unlikely]] return searchedRatio(x);
    // The segment and the sample interval are found by comparing x itself
    // with the starts and thresholds as doubles: fewer instructions for
    // each ratio than working out and comparing order keys, so that more of
    // the next ratio's chain of divisions overlaps this one's.
    const std::size_t k = countedSegmentOfX(x);
    // The segment's unitOf(x), from copies of its start and width that lie
    // together.
    const double u = (x - countedLeftX_[k]) / countedWidth_[k];
    const SegmentRecord& record = *segments_[k];
    if (direct_) [[likely]] return record.getYForUnitInInterval(u, record.intervalOf(x));
    return record.getYForUnit(u);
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
  struct LaneTerms {
    double leftX, width;
    double start, sample, span;
    velmiro::bezier::PreparedBezier::Terms curve;
    double leftY, rightY;
  };
  std::vector<LaneTerms> laneTerms_;
};

}  // namespace velmiro::animation::parts
