#pragma once
// A Graphics key's `r`: how the nested graphic advances (a GraphicsLoopKind
// in bits 30-31) and the nested frame it starts from (bits 0-29).
#include "lang/Int.hpp"
#include "velmiro/animation/parts/GraphicsLoopKind.hpp"
#include "velmiro/animation/parts/ir/ReferencingFrameAndKind.hpp"

namespace velmiro::animation::parts::ir {

class FrameAndGraphicsLoopKind {
 public:
  static lang::Int _new(lang::Int referencingFrame, GraphicsLoopKind kind) {
    return ReferencingFrameAndKind::pack(referencingFrame, kind.value);
  }
  static GraphicsLoopKind get_kind(lang::Int packed) noexcept {
    return GraphicsLoopKind{ReferencingFrameAndKind::kindOf(packed)};
  }
  static lang::Int get_referencingFrame(lang::Int packed) noexcept {
    return ReferencingFrameAndKind::referencingFrameOf(packed);
  }
};

}  // namespace velmiro::animation::parts::ir
