#pragma once
// One part shown on one frame, linked to the next part of the same frame:
// two packed words (kind and referencing frame; id and index for path) and
// two shared references. A frame of a graphic is the head of such a chain,
// and chains of consecutive frames share their unchanged tails, so one
// state may stand in many frames. Never changed after construction.
//
//   kindAndReferencingFrame: bits 30-31 the kind (a PartStateKind), bits
//                            0-29 the referencing frame
//   idAndIndexForPath:       bits 16-31 the id, bits 0-15 the index for path
#include <cstdint>
#include <string_view>

#include "lang/Int.hpp"
#include "velmiro/animation/parts/PartStateKind.hpp"
#include "velmiro/animation/parts/PartStateParameters.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"

namespace velmiro::animation::parts {

class PartState final : public RefCounted<PartState> {
 public:
  static constexpr std::string_view kTypeName = "velmiro.animation.parts.PartState";
  static constexpr lang::Int kMostId = 65535;
  static constexpr lang::Int kMostIndexForPath = 65535;
  static constexpr lang::Int kMostReferencingFrame = 1073741823;

  // Asserts (ClientError 10000), in this order, id ≤ 65535, indexForPath ≤
  // 65535 and referencingFrame ≤ 1073741823; the kind is not checked.
  PartState(PartStateKind kind, lang::Int id, lang::Int referencingFrame, lang::Int indexForPath,
            Ref<PartStateParameters> parameters, Ref<PartState> next = nullptr);
  ~PartState();

  PartStateKind get_kind() const noexcept {
    return PartStateKind{static_cast<lang::Int>(kindAndReferencingFrame >> 30)};
  }
  lang::Int get_referencingFrame() const noexcept {
    return static_cast<lang::Int>(kindAndReferencingFrame & 0x3FFFFFFFu);
  }
  lang::Int get_id() const noexcept { return static_cast<lang::Int>(idAndIndexForPath >> 16); }
  lang::Int get_indexForPath() const noexcept { return static_cast<lang::Int>(idAndIndexForPath & 0xFFFFu); }

  // Frees the states that lose their last holder one after another along
  // the chain, so a chain of any length never deepens the stack.
  static void releaseRef(PartState* p) noexcept;

  // The matrix, alpha and blend mode of the part on this frame.
  const Ref<PartStateParameters>& parameters() const noexcept { return parameters_; }
  // The next part of the frame; none ends the chain.
  const Ref<PartState>& next() const noexcept { return next_; }

  const std::uint32_t kindAndReferencingFrame;
  const std::uint32_t idAndIndexForPath;

 private:
  Ref<PartStateParameters> parameters_;
  Ref<PartState> next_;
};

}  // namespace velmiro::animation::parts
