#pragma once
// A timeline's control codes by frame: one packed 32-bit word per frame of
// a fixed window, so that a playhead finds the code of its frame with one
// indexed read. Frames outside the window carry no code.
//
// Packing: kNone, kStop, or the Goto frame itself. Goto frames are
// sequence begins, which the timeline keeps within its frame limit, far
// from the two reserved words.
#include <cstdint>
#include <optional>
#include <vector>

#include "lang/Int.hpp"
#include "velmiro/timeline/ControlCode.hpp"

namespace velmiro::timeline {

class ControlCodeMap {
 public:
  static constexpr lang::Int kNone = INT32_MIN;
  static constexpr lang::Int kStop = INT32_MIN + 1;

  ControlCodeMap() = default;
  // Frames first to last (inclusive), none carrying a code; an empty window
  // when last < first.
  ControlCodeMap(lang::Int first, lang::Int last);

  // Writes the frame's code, replacing one written before. A frame outside
  // the window, or a Goto to a reserved word, fails (lang::TextError).
  void set(lang::Int frame, const ControlCode& code);
  bool has(lang::Int frame) const noexcept { return packed(frame) != kNone; }
  std::optional<ControlCode> at(lang::Int frame) const;
  // The packed word of the frame (kNone outside the window).
  lang::Int packed(lang::Int frame) const noexcept {
    const std::uint32_t i = static_cast<std::uint32_t>(frame) - static_cast<std::uint32_t>(first_);
    return i < frames_ ? codes_[i] : kNone;
  }
  // How many frames carry a code.
  std::size_t count() const noexcept;
  // The window: its first frame and how many frames it holds.
  lang::Int first() const noexcept { return first_; }
  std::uint32_t frames() const noexcept { return frames_; }

 private:
  lang::Int first_ = 0;
  std::uint32_t frames_ = 0;
  std::vector<lang::Int> codes_;
};

}  // namespace velmiro::timeline
