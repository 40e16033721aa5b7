#include "velmiro/animation/parts/PartState.hpp"

#include <utility>

#include "vavuzav/common/assert/Assert.hpp"

namespace velmiro::animation::parts {

namespace {

using vavuzav::common::assert::Assert;

// The assertion's source position is worked out only for a failing check:
// a state is made on almost every frame step of a layout's expansion.
std::uint32_t packKind(PartStateKind kind, lang::Int id, lang::Int referencingFrame, lang::Int indexForPath) {
  if (id > PartState::kMostId) Assert::assert_(true, false);
  if (indexForPath > PartState::kMostIndexForPath) Assert::assert_(true, false);
  if (referencingFrame > PartState::kMostReferencingFrame) Assert::assert_(true, false);
  return (static_cast<std::uint32_t>(kind.value) << 30) | (static_cast<std::uint32_t>(referencingFrame) & 0x3FFFFFFFu);
}

}  // namespace

PartState::PartState(PartStateKind kind, lang::Int id, lang::Int referencingFrame, lang::Int indexForPath,
                     Ref<PartStateParameters> parameters, Ref<PartState> next)
    : kindAndReferencingFrame(packKind(kind, id, referencingFrame, indexForPath)),
      idAndIndexForPath((static_cast<std::uint32_t>(id) << 16) | (static_cast<std::uint32_t>(indexForPath) & 0xFFFFu)),
      parameters_(std::move(parameters)),
      next_(std::move(next)) {}

PartState::~PartState() = default;

void PartState::releaseRef(PartState* p) noexcept {
  while (p != nullptr && dropRef(p)) {
    // Take the next state out before this one goes, so that its destructor
    // releases nothing further down the chain.
    PartState* following = p->next_.detach();
    delete p;
    p = following;
  }
}

}  // namespace velmiro::animation::parts
