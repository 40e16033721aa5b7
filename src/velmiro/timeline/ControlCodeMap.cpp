/*
 * Stores control codes as packed words in a window of frames and unpacks them on request. Writing
 * and reading turn a frame into an index by the same unsigned subtraction, so one comparison
 * covers both ends of the window.
 */
#include "velmiro/timeline/ControlCodeMap.hpp"

#include <algorithm>
#include <cstdint>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace velmiro::timeline {

ControlCodeMap::ControlCodeMap(lang::Int first, lang::Int last) : first_(first) {
  if (last >= first) {
    // Computed in 64 bits so that a wide window cannot overflow before the 1 is added; frames 1 to
    // 3 give 3.
    frames_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(last) - first + 1);
    codes_.assign(frames_, kNone);
  }
}

void ControlCodeMap::set(lang::Int frame, const ControlCode& code) {
  // With first 1, frame 0 wraps to 4294967295 and fails the check below.
  const std::uint32_t i = static_cast<std::uint32_t>(frame) - static_cast<std::uint32_t>(first_);
  if (i >= frames_) {
    throw lang::TextError("a control code for frame " + lang::intToText(frame) + " outside the timeline");
  }
  if (const auto* go = code.getIf<ControlCode::Goto>()) {
    // Stored as they are, these two targets would read back as no code or as Stop.
    if (go->frame == kNone || go->frame == kStop) {
      throw lang::TextError("a control code to frame " + lang::intToText(go->frame) + " outside the timeline");
    }
    codes_[i] = go->frame;
  } else {
    codes_[i] = kStop;
  }
}

std::optional<ControlCode> ControlCodeMap::at(lang::Int frame) const {
  const lang::Int p = packed(frame);
  if (p == kNone) return std::nullopt;
  if (p == kStop) return ControlCode(ControlCode::Stop{});
  return ControlCode(ControlCode::Goto{p});
}

std::size_t ControlCodeMap::count() const noexcept {
  return static_cast<std::size_t>(std::count_if(codes_.begin(), codes_.end(), [](lang::Int c) { return c != kNone; }));
}

}  // namespace velmiro::timeline
