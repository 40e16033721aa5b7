#include "velmiro/animation/parts/CustomTweenRecord.hpp"

#include <limits>
#include <utility>

#include "velmiro/animation/parts/CustomTweenTools.hpp"

namespace velmiro::animation::parts {

namespace {

double unit(lang::Int v) noexcept { return v / static_cast<double>(CustomTweenTools::CUSTOM_TWEEN_MAX); }

}  // namespace

CustomTweenRecord::CustomTweenRecord(std::vector<lang::Int> resource)
    : resource_(std::move(resource)),
      segmentNumber_(static_cast<lang::Int>((resource_.size() + 2) / 6)),
      startX_(static_cast<std::size_t>(segmentNumber_)),
      segments_(static_cast<std::size_t>(segmentNumber_)) {
  for (lang::Int k = 1; k < segmentNumber_; ++k) {
    startX_[k] = unit(resource_[6 * k - 2]);
    if (k > 1 && startX_[k] < startX_[k - 1]) counted_ = false;
  }
  if (segmentNumber_ == 0 || segmentNumber_ > kMostCountedSegments) counted_ = false;
  countedStartKeys_.fill(DoubleOrder::of(std::numeric_limits<double>::infinity()));
  if (!counted_) return;
  for (lang::Int k = 1; k < segmentNumber_; ++k) countedStartKeys_[k - 1] = DoubleOrder::of(startX_[k]);
  for (lang::Int k = 0; k < segmentNumber_; ++k) {
    const SegmentRecord& s = segment(k);
    countedLeftX_[k] = s.leftX;
    countedWidth_[k] = s.width();
  }
  direct_ = true;
  for (lang::Int k = 0; k < segmentNumber_; ++k) direct_ = direct_ && segment(k).direct();
}

double CustomTweenRecord::searchedRatio(double x) const {
  if (segmentNumber_ == 0) return x;
  lang::Int lo = 0;
  lang::Int hi = segmentNumber_ - 1;
  while (lo != hi) {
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

const SegmentRecord& CustomTweenRecord::segment(lang::Int k) const {
  std::optional<SegmentRecord>& slot = segments_[k];
  if (!slot) {
    const auto at = [this](lang::Int i) { return unit(resource_[i]); };
    const bool first = k == 0;
    const bool last = k == segmentNumber_ - 1;
    const lang::Int c = 6 * k;
    slot.emplace(first ? 0.0 : at(c - 2), first ? 0.0 : at(c - 1), at(c), at(c + 1), at(c + 2), at(c + 3),
                 last ? 1.0 : at(c + 4), last ? 1.0 : at(c + 5));
  }
  return *slot;
}

}  // namespace velmiro::animation::parts
