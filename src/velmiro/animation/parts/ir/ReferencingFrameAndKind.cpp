/*
 * Packs a frame and a two-bit kind into one integer, refusing frames that would spill into the
 * kind's bits.
 */
#include "velmiro/animation/parts/ir/ReferencingFrameAndKind.hpp"

#include "velmiro/animation/parts/ir/PackedValueLimit.hpp"

namespace velmiro::animation::parts::ir {

lang::Int ReferencingFrameAndKind::pack(lang::Int referencingFrame, lang::Int kind) {
  if (referencingFrame > kMostReferencingFrame || referencingFrame < 0) {
    PackedValueLimit::raise("参照フレーム数", referencingFrame, kMostReferencingFrame);
  }
  // Kind 2 with frame 5 gives 0x80000005, a negative packed value.
  return static_cast<lang::Int>(((static_cast<std::uint32_t>(kind) & 3u) << 30) |
                                static_cast<std::uint32_t>(referencingFrame));
}

}  // namespace velmiro::animation::parts::ir
