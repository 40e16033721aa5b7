/*
 * Builds the frame lookup in one pass over the sounds plus a counting sort, so later reads need no
 * search inside the window. Sounds within the limit are laid out frame by frame in one flat list,
 * while those beyond it go to a list sorted by begin. The inline `at` reads the window and turns
 * to farAt only for frames outside it.
 */
#include "velmiro/timeline/SoundFrameMap.hpp"

#include <algorithm>
#include <numeric>

namespace velmiro::timeline {

SoundFrameMap::SoundFrameMap(const std::vector<TimelineSound>& sounds, lang::Int limit) {
  const auto inWindow = [limit](const TimelineSound& s) { return s.begin >= -limit && s.begin <= limit; };
  bool any = false;
  lang::Int lo = 0;
  lang::Int hi = 0;
  std::vector<std::size_t> farOrder;
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    const TimelineSound& s = sounds[i];
    if (!inWindow(s)) {
      // Set aside so that one distant begin does not stretch the per-frame table.
      farOrder.push_back(i);
      continue;
    }
    lo = any ? std::min(lo, s.begin) : s.begin;
    hi = any ? std::max(hi, s.begin) : s.begin;
    any = true;
  }
  if (any) {
    first_ = lo;
    // Widened to 64 bits so that hi - lo cannot overflow; the 1 counts both end frames.
    frames_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo + 1);
    // Counts per frame, then their running sums, then the entries in list
    // order (each frame's list keeps the order of `sounds`).
    offsets_.assign(frames_ + 1, 0);
    for (const TimelineSound& s : sounds) {
      // Counted one slot up, so that after summing, slot i holds where frame i starts. Begins 5,
      // 3, 5 give lo 3, counts 0 1 0 2 and sums 0 1 1 3: frame 5 owns entries 1 and 2.
      if (inWindow(s)) ++offsets_[static_cast<std::uint32_t>(s.begin - lo) + 1];
    }
    std::partial_sum(offsets_.begin(), offsets_.end(), offsets_.begin());
    window_.resize(offsets_.back());
    // A write cursor per frame, copied because offsets_ itself must keep the starts for `at`.
    std::vector<std::uint32_t> next(offsets_.begin(), offsets_.end() - 1);
    for (const TimelineSound& s : sounds) {
      if (inWindow(s)) window_[next[static_cast<std::uint32_t>(s.begin - lo)]++] = &s;
    }
  }
  // Stable, so sounds sharing a begin keep their list order here too.
  std::stable_sort(farOrder.begin(), farOrder.end(),
                   [&](std::size_t a, std::size_t b) { return sounds[a].begin < sounds[b].begin; });
  for (const std::size_t i : farOrder) {
    farBegins_.push_back(sounds[i].begin);
    far_.push_back(&sounds[i]);
  }
}

// farBegins_ and far_ run in parallel, so a range of equal begins in one is the matching slice of
// the other. A frame without sounds gives an empty range and so an empty span.
SoundFrameMap::Sounds SoundFrameMap::farAt(lang::Int frame) const noexcept {
  const auto range = std::equal_range(farBegins_.begin(), farBegins_.end(), frame);
  const auto from = static_cast<std::size_t>(range.first - farBegins_.begin());
  const auto count = static_cast<std::size_t>(range.second - range.first);
  return Sounds(far_.data() + from, count);
}

}  // namespace velmiro::timeline
