#pragma once
// A custom tween curve of a layout (an entry of its `c`): integers in units
// of 1,000,000 describing n cubic Bezier segments from the fixed anchor
// (0, 0) to the fixed anchor (1, 1). Segment k's first control point stands
// at positions 6k and 6k + 1, its second at 6k + 2 and 6k + 3, and from
// k = 1 on its start anchor at 6k - 2 and 6k - 1; n is the whole part of
// (length + 2) / 6, and integers past the last segment's are ignored.
//
// A segment's record is made when a ratio first falls in it and kept. A
// curve of fewer than four integers has no segment: its ratio is x itself.
// The segments' start x are divided out once, at construction; over the
// starts of a few segments that rise (as the inner anchors of a curve do)
// the search for x's segment takes no branch.
#include <array>
#include <optional>
#include <vector>

#include "lang/Int.hpp"
#include "velmiro/animation/parts/SegmentRecord.hpp"

namespace velmiro::animation::parts {

class CustomTweenRecord {
 public:
  explicit CustomTweenRecord(std::vector<lang::Int> resource);

  // The eased ratio at x, the fraction of the key's span (0 < x < 1).
  double getTweenRatio(double x) const;

  const std::vector<lang::Int>& resource() const noexcept { return resource_; }
  lang::Int segmentNumber() const noexcept { return segmentNumber_; }

 private:
  const SegmentRecord& segment(lang::Int k) const;
  std::vector<lang::Int> resource_;
  lang::Int segmentNumber_;
  // startX_[k]: segment k's start x, resource[6k - 2] / 1,000,000 (k >= 1;
  // startX_[0] is never compared).
  std::vector<double> startX_;
  // Up to this many segments whose starts rise are searched by counting.
  static constexpr lang::Int kMostCountedSegments = 4;
  // startX_[1] to startX_[n - 1] never fall, and there are few of them.
  bool countStarts_ = true;
  // startX_[1] to startX_[3], +infinity past the last segment.
  std::array<double, kMostCountedSegments - 1> countedStartX_{};
  mutable std::vector<std::optional<SegmentRecord>> segments_;
};

}  // namespace velmiro::animation::parts
