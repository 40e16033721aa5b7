#pragma once
// A segment's `s`: the part's kind (a PartStateKind in bits 30-31) and the
// frame of its graphic on which the segment begins (bits 0-29).
#include "lang/Int.hpp"
#include "velmiro/animation/parts/PartStateKind.hpp"
#include "velmiro/animation/parts/ir/ReferencingFrameAndKind.hpp"

namespace velmiro::animation::parts::ir {

class FrameAndPartStateKind {
 public:
  static lang::Int _new(lang::Int referencingFrame, PartStateKind kind) {
    return ReferencingFrameAndKind::pack(referencingFrame, kind.value);
  }
  static PartStateKind get_kind(lang::Int packed) noexcept {
    return PartStateKind{ReferencingFrameAndKind::kindOf(packed)};
  }
  static lang::Int get_referencingFrame(lang::Int packed) noexcept {
    return ReferencingFrameAndKind::referencingFrameOf(packed);
  }
};

}  // namespace velmiro::animation::parts::ir
