#pragma once
// The layout shared by FrameAndGraphicsLoopKind and FrameAndPartStateKind:
// bits 0-29 a referencing frame (0..1073741823), bits 30-31 a kind, read
// with an unsigned shift (kinds 2 and 3 make the packed value negative).
#include <cstdint>

#include "lang/Int.hpp"

namespace velmiro::animation::parts::ir {

class ReferencingFrameAndKind {
 public:
  static constexpr lang::Int kMostReferencingFrame = 1073741823;

  // Refuses a frame outside 0..1073741823 ("参照フレーム数"...); only the
  // kind's two low bits reach the packed value.
  static lang::Int pack(lang::Int referencingFrame, lang::Int kind);

  static lang::Int kindOf(lang::Int packed) noexcept {
    return static_cast<lang::Int>(static_cast<std::uint32_t>(packed) >> 30);
  }
  static lang::Int referencingFrameOf(lang::Int packed) noexcept { return packed & kMostReferencingFrame; }
};

}  // namespace velmiro::animation::parts::ir
