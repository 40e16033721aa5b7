/*
 * Turns a curve's integers into segment records and picks, at construction, how its ratios will be
 * found: by buckets, by counting starts, or by halving. The constructor's steps build on each
 * other: starts first, then the records, then the solver terms, then the buckets that point into
 * those terms. Ratios asked for in bulk run eight at a time over the same terms, and a value the
 * plain steps cannot settle goes back to the single-value path. The faster ways must give the same
 * bits as the slower ones, so a change to the arithmetic in one has to be made in all.
 */
#include "velmiro/animation/parts/CustomTweenRecord.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "velmiro/animation/parts/CustomTweenTools.hpp"

namespace velmiro::animation::parts {

namespace {

double unit(lang::Int v) noexcept { return v / static_cast<double>(CustomTweenTools::CUSTOM_TWEEN_MAX); }

// The next double toward zero from a finite v that is not zero.
double towardZero(double v) noexcept { return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) - 1); }

}  // namespace

// The count reads resource_, not the moved-from parameter, which works because resource_ is
// declared first. Ten integers give (10 + 2) / 6 = 2 segments: four control values, one inner
// anchor, four control values.
CustomTweenRecord::CustomTweenRecord(std::vector<lang::Int> resource)
    : resource_(std::move(resource)),
      segmentNumber_(static_cast<lang::Int>((resource_.size() + 2) / 6)),
      startX_(static_cast<std::size_t>(segmentNumber_)),
      segments_(static_cast<std::size_t>(segmentNumber_)) {
  for (lang::Int k = 1; k < segmentNumber_; ++k) {
    startX_[k] = unit(resource_[6 * k - 2]);
    // Starts at k = 2 because startX_[0] is never filled in; equal starts are accepted.
    if (k > 1 && startX_[k] < startX_[k - 1]) counted_ = false;
  }
  if (segmentNumber_ == 0 || segmentNumber_ > kMostCountedSegments) counted_ = false;
  countedStartKeys_.fill(DoubleOrder::of(std::numeric_limits<double>::infinity()));
  countedStarts_.fill(std::numeric_limits<double>::infinity());
  if (!counted_) return;
  for (lang::Int k = 1; k < segmentNumber_; ++k) {
    // Shifted down by one so that the number of starts reached is the segment's index: with starts
    // 0.3 and 0.6, x = 0.4 reaches one and falls in segment 1.
    countedStartKeys_[k - 1] = DoubleOrder::of(startX_[k]);
    countedStarts_[k - 1] = startX_[k];
  }
  for (lang::Int k = 0; k < segmentNumber_; ++k) {
    // This call makes the record. The counted paths later dereference segments_[k] without a
    // check, so every record must exist from here on.
    const SegmentRecord& s = segment(k);
    countedLeftX_[k] = s.leftX;
    countedWidth_[k] = s.width();
  }
  direct_ = true;
  for (lang::Int k = 0; k < segmentNumber_; ++k) direct_ = direct_ && segment(k).direct();
  // bucketCount_ stays 0 on this return, which sends each x to unbucketedRatio.
  if (!direct_) return;
  // One more for the NaN terms of the crowded buckets.
  laneTerms_.reserve(static_cast<std::size_t>(segmentNumber_ * kIntervals) + 1);
  for (lang::Int k = 0; k < segmentNumber_; ++k) {
    const SegmentRecord& s = segment(k);
    for (int i = 0; i < kIntervals; ++i) {
      laneTerms_.push_back({s.leftX, s.width(), s.curve.intervalStart(i), s.curve.intervalSample(i),
                            s.curve.intervalSpan(i), s.curve.terms(), s.leftY, s.rightY});
    }
  }
  prepareBuckets();
}

std::uint32_t CustomTweenRecord::pairOf(double x) const noexcept {
  const std::size_t k = countedSegmentOfX(x);
  return static_cast<std::uint32_t>(k * kIntervals + static_cast<std::size_t>(segments_[k]->intervalOf(x)));
}

// The pair changes only where x reaches a segment start or one of its
// segment's interval thresholds (each search counts the values not above
// x): a bucket's pairs are those of its least x and of each such value
// within it.
void CustomTweenRecord::prepareBuckets() {
  // The infinite padding past the last start is left out. Sorting lets one forward walk serve all
  // buckets of a try.
  std::vector<double> changes(countedStarts_.begin(), countedStarts_.begin() + (segmentNumber_ - 1));
  for (lang::Int k = 0; k < segmentNumber_; ++k) {
    const auto thresholds = segment(k).intervalThresholds();
    changes.insert(changes.end(), thresholds.begin(), thresholds.end());
  }
  std::sort(changes.begin(), changes.end());
  changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The index that the NaN entry will get when it is appended below; no other entry may be added
  // to laneTerms_ in between.
  const auto crowded = static_cast<std::uint32_t>(laneTerms_.size());
  // A segment whose anchor ys have opposite signs: its lerp of an
  // infinity may be an infinity, not a NaN (see getTweenRatio).
  const auto opposite = [this](std::uint32_t pair) {
    const LaneTerms& c = laneTerms_[pair];
    return (c.leftY < 0 && c.rightY > 0) || (c.leftY > 0 && c.rightY < 0);
  };
  std::vector<double> thresholds;
  std::vector<std::uint32_t> below;
  std::vector<std::uint32_t> from;
  // The fewest buckets (from 64 up to 1,024) that leave no bucket crowded.
  for (std::uint32_t count = kLeastBuckets; count <= kMostBuckets; count *= 2) {
    thresholds.assign(count, inf);
    below.assign(count, crowded);
    from.assign(count, crowded);
    bool anyCrowded = false;
    std::size_t next = 0;
    for (std::uint32_t b = 0; b < count; ++b) {
      const double scale = count;
      // The least and the greatest x whose bucketOf(x × scale) is b.
      const double lo = b == 0 ? towardZero(-1.0 / scale) : b / scale;
      // The counts are powers of two, so these bounds are exact: of 64 buckets, number 16 runs
      // from 0.25 to the last double below 0.265625.
      const double hi = towardZero((b + 1) / scale);
      while (next < changes.size() && !(changes[next] > lo)) ++next;
      // Changes at or below lo are already part of this pair, which is why the walk has passed
      // over them.
      const std::uint32_t first = pairOf(lo);
      std::uint32_t at = first;
      int seen = 0;
      double threshold = inf;
      for (; next < changes.size() && changes[next] <= hi; ++next) {
        const std::uint32_t pair = pairOf(changes[next]);
        // A segment's threshold can lie where another segment rules; it then changes nothing and
        // must not count towards crowding.
        if (pair == at) continue;
        if (seen++ == 0) threshold = changes[next];
        at = pair;
      }
      if (seen > 1) {
        anyCrowded = true;
        continue;
      }
      // Not reported as crowding, since narrower buckets would still meet the same pair; the
      // bucket just keeps the NaN entry.
      if (opposite(first) || opposite(at)) continue;
      thresholds[b] = threshold;
      below[b] = first;
      from[b] = at;
    }
    if (!anyCrowded || count == kMostBuckets) break;
  }
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  laneTerms_.push_back({nan, nan, nan, nan, nan, {nan, nan, nan, nan, nan, nan, nan, nan}, nan, nan});
  // Scaled only now, after opposite has used the plain indices: at 128 bytes an entry, pair 3
  // becomes 384. The NaN entry's index is scaled with the rest.
  for (std::uint32_t& p : below) p *= static_cast<std::uint32_t>(sizeof(LaneTerms));
  for (std::uint32_t& p : from) p *= static_cast<std::uint32_t>(sizeof(LaneTerms));
  bucketThresholds_ = std::move(thresholds);
  bucketBelow_ = std::move(below);
  bucketFrom_ = std::move(from);
  bucketCount_ = bucketBelow_.size();
  bucketScale_ = static_cast<double>(bucketCount_);
}

void CustomTweenRecord::getTweenRatios(std::span<const double> xs, std::span<double> out) const {
  const std::size_t n = xs.size() < out.size() ? xs.size() : out.size();
  std::size_t i = 0;
  // Only direct curves have laneTerms_. Of 19 values, 16 go in two batches and the last three
  // singly.
  if (counted_ && direct_) {
    for (; i + kLanes <= n; i += kLanes) ratiosSideBySide(xs.data() + i, out.data() + i);
  }
  for (; i < n; ++i) out[i] = getTweenRatio(xs[i]);
}

// getTweenRatio's direct path for kLanes values, each step taken for every
// value before the next step: the same operations on the same terms, in the
// same order, as SegmentRecord::getYForUnitInInterval and
// PreparedBezier::tForXInInterval.
void CustomTweenRecord::ratiosSideBySide(const double* xs, double* out) const noexcept {
  using velmiro::bezier::CubicBezier;
  using velmiro::bezier::PreparedBezier;
  const LaneTerms* terms[kLanes];
  double x[kLanes];
  for (std::size_t l = 0; l < kLanes; ++l) {
    // Copied because out may be xs: the fallback below still needs the original x, and out is
    // written only at the very end.
    x[l] = xs[l];
    const auto bits = std::bit_cast<std::uint64_t>(x[l]);
    const bool nan = DoubleOrder::isNan(bits);
    const std::uint64_t key = DoubleOrder::ofBits(bits);
    const std::size_t k = countedSegmentOf(nan, key);
    const int interval = segments_[k]->intervalOfKey(nan ? 0 : key);
    terms[l] = &laneTerms_[k * kIntervals + static_cast<std::size_t>(interval)];
  }
  double u[kLanes];
  double slope[kLanes];
  double t[kLanes];
#pragma GCC unroll 8
  for (std::size_t l = 0; l < kLanes; ++l) u[l] = (x[l] - terms[l]->leftX) / terms[l]->width;
#pragma GCC unroll 8
  for (std::size_t l = 0; l < kLanes; ++l) {
    const LaneTerms& c = *terms[l];
    const double guess = PreparedBezier::guessIn(c.start, c.sample, c.span, u[l]);
    slope[l] = PreparedBezier::slopeOf(c.curve.slopeA, c.curve.slopeB, c.curve.cx, guess);
    t[l] = guess - (PreparedBezier::cubicAt(c.curve.ax, c.curve.bx, c.curve.cx, guess) - u[l]) / slope[l];
  }
  static_assert(CubicBezier::NEWTON_ITERATIONS == 4);
  // The step from the guess was the first of the four, so three remain. No lane stops early; a
  // settled t repeats its bits.
  for (int step = 1; step < CubicBezier::NEWTON_ITERATIONS; ++step) {
#pragma GCC unroll 8
    for (std::size_t l = 0; l < kLanes; ++l) {
      const PreparedBezier::Terms& c = terms[l]->curve;
      t[l] -= (PreparedBezier::cubicAt(c.ax, c.bx, c.cx, t[l]) - u[l]) /
              PreparedBezier::slopeOf(c.slopeA, c.slopeB, c.cx, t[l]);
    }
  }
  double y[kLanes];
#pragma GCC unroll 8
  for (std::size_t l = 0; l < kLanes; ++l) {
    const LaneTerms& c = *terms[l];
    y[l] = SegmentRecord::lerp(PreparedBezier::cubicAt(c.curve.ay, c.curve.by, c.curve.cy, t[l]), c.leftY, c.rightY);
  }
  // The plain Newton steps hold where the first slope reaches the least
  // one and the result is finite; elsewhere the one-value path decides.
  for (std::size_t l = 0; l < kLanes; ++l) {
    // Written as a negated comparison so that a NaN slope also takes the fallback.
    if (!(slope[l] >= CubicBezier::NEWTON_MIN_SLOPE) || !std::isfinite(t[l])) [[unlikely]] {
      y[l] = getTweenRatio(x[l]);
    }
  }
  for (std::size_t l = 0; l < kLanes; ++l) out[l] = y[l];
}

double CustomTweenRecord::searchedRatio(double x) const {
  if (segmentNumber_ == 0) return x;
  lang::Int lo = 0;
  lang::Int hi = segmentNumber_ - 1;
  while (lo != hi) {
    // Rounded up so that lo = mid always advances and startX_[0] is never compared. With starts
    // 0.2, 0.4, 0.6, 0.8 and x = 0.5, mid is 2, then 3, and the search ends on segment 2. A NaN is
    // below no start and ends on the last segment.
    const lang::Int mid = lo + (hi - lo + 1) / 2;
    if (x < startX_[static_cast<std::size_t>(mid)]) {
      hi = mid - 1;
    } else {
      lo = mid;
    }
  }
  const std::optional<SegmentRecord>& kept = segments_[static_cast<std::size_t>(lo)];
  return (kept ? *kept : segment(lo)).getYForX(x);
}

// Fills an empty slot even though it is const. segments_ is never resized after construction, so
// the returned reference stays valid as long as the record does.
const SegmentRecord& CustomTweenRecord::segment(lang::Int k) const {
  std::optional<SegmentRecord>& slot = segments_[k];
  if (!slot) {
    const auto at = [this](lang::Int i) { return unit(resource_[i]); };
    const bool first = k == 0;
    const bool last = k == segmentNumber_ - 1;
    const lang::Int c = 6 * k;
    // Segment 1 starts at positions 4 and 5, has its control points at 6 to 9 and ends at 10 and
    // 11, the start of segment 2. The fixed outer anchors also keep the first segment from reading
    // before the list and the last from reading past it.
    slot.emplace(first ? 0.0 : at(c - 2), first ? 0.0 : at(c - 1), at(c), at(c + 1), at(c + 2), at(c + 3),
                 last ? 1.0 : at(c + 4), last ? 1.0 : at(c + 5));
  }
  return *slot;
}

}  // namespace velmiro::animation::parts
