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
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "velmiro/animation/parts/PartStateKind.hpp"
#include "velmiro/animation/parts/PartStateParameters.hpp"
#include "velmiro/animation/parts/PartStatePool.hpp"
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
            Ref<PartStateParameters> parameters, Ref<PartState> next = nullptr)
      : kindAndReferencingFrame(packKind(kind, id, referencingFrame, indexForPath)),
        idAndIndexForPath((static_cast<std::uint32_t>(id) << 16) |
                          (static_cast<std::uint32_t>(indexForPath) & 0xFFFFu)),
        parameters_(std::move(parameters)),
        next_(std::move(next)) {}
  ~PartState() = default;

  // States live in PartStatePool.
  static void* operator new(std::size_t size) {
    assert(size <= PartStatePool::kBlock);
    (void)size;
    return PartStatePool::allocate();
  }
  static void operator delete(void* p) noexcept { PartStatePool::release(p); }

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
  static void releaseRef(PartState* p) noexcept {
    while (p != nullptr) p = releaseOne(p);
  }
  // One step of that: drops one reference to p; when it was the last, frees
  // p and gives its next state, whose reference p held and the caller now
  // holds (none when p stays or ends its chain). Walks of several chains
  // can so advance side by side.
  static PartState* releaseOne(PartState* p) noexcept {
    if (!dropRef(p)) return nullptr;
    // Take the next state out before this one goes, so that its destructor
    // releases nothing further down the chain.
    PartState* following = p->next_.detach();
    delete p;
    return following;
  }
  // The same, handing the freed state's parameters (their reference too) to
  // the caller instead of releasing them, so that a walk can release them a
  // step later, once asked for.
  static PartState* releaseOne(PartState* p, PartStateParameters*& parameters) noexcept {
    if (!dropRef(p)) return nullptr;
    PartState* following = p->next_.detach();
    parameters = p->parameters_.detach();
    delete p;
    return following;
  }

  // The matrix, alpha and blend mode of the part on this frame.
  const Ref<PartStateParameters>& parameters() const noexcept { return parameters_; }
  // The next part of the frame; none ends the chain.
  const Ref<PartState>& next() const noexcept { return next_; }

  const std::uint32_t kindAndReferencingFrame;
  const std::uint32_t idAndIndexForPath;

 private:
  static std::uint32_t packKind(PartStateKind kind, lang::Int id, lang::Int referencingFrame, lang::Int indexForPath) {
    if (id > kMostId || indexForPath > kMostIndexForPath || referencingFrame > kMostReferencingFrame) {
      failLimits(id, indexForPath, referencingFrame);
    }
    return (static_cast<std::uint32_t>(kind.value) << 30) |
           (static_cast<std::uint32_t>(referencingFrame) & 0x3FFFFFFFu);
  }
  // The assertion of the first limit passed, with its source position
  // worked out only here.
  [[noreturn]] static void failLimits(lang::Int id, lang::Int indexForPath, lang::Int referencingFrame);

  Ref<PartStateParameters> parameters_;
  Ref<PartState> next_;
};

static_assert(sizeof(PartState) <= PartStatePool::kBlock && alignof(PartState) <= PartStatePool::kBlock);

}  // namespace velmiro::animation::parts
