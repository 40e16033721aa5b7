#pragma once
// A timeline's sounds by the frame they begin on, each frame's list in the
// order of the timeline's `sounds`. The frames from the lowest to the
// highest begin within the timeline's frame limit form one flat window (an
// offset per frame into one list), so a playhead finds a frame's sounds
// with one indexed read; the rare sound beginning beyond the limit is kept
// in a sorted side list, searched only for frames outside the window.
// Entries point into the timeline's sound list, which outlives the map.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "velmiro/timeline/TimelineSound.hpp"

namespace velmiro::timeline {

class SoundFrameMap {
 public:
  using Sounds = std::span<const TimelineSound* const>;

  // limit: frames of magnitude up to it go to the window.
  SoundFrameMap(const std::vector<TimelineSound>& sounds, lang::Int limit);
  // Moved, it keeps pointing into the same sound list.
  SoundFrameMap(SoundFrameMap&&) noexcept = default;
  SoundFrameMap& operator=(SoundFrameMap&&) noexcept = default;

  Sounds at(lang::Int frame) const noexcept {
    const std::uint32_t i = static_cast<std::uint32_t>(frame) - static_cast<std::uint32_t>(first_);
    if (i < frames_) return Sounds(window_.data() + offsets_[i], offsets_[i + 1] - offsets_[i]);
    return far_.empty() ? Sounds() : farAt(frame);
  }

 private:
  Sounds farAt(lang::Int frame) const noexcept;

  lang::Int first_ = 0;
  std::uint32_t frames_ = 0;
  // offsets_[i] .. offsets_[i + 1]: the window's entries of frame first_ + i.
  std::vector<std::uint32_t> offsets_;
  std::vector<const TimelineSound*> window_;
  // Sounds beginning beyond the limit, by begin (stable), with their begins.
  std::vector<lang::Int> farBegins_;
  std::vector<const TimelineSound*> far_;
};

}  // namespace velmiro::timeline
