/*
 * Reports a part state whose id, path index or referencing frame exceeds its limit; packKind calls
 * it only after finding one that does.
 */
#include "velmiro/animation/parts/PartState.hpp"

#include <cstdlib>

#include "vavuzav/common/assert/Assert.hpp"

namespace velmiro::animation::parts {

using vavuzav::common::assert::Assert;

void PartState::failLimits(lang::Int id, lang::Int indexForPath, lang::Int referencingFrame) {
  Assert::assert_(true, id <= kMostId);
  Assert::assert_(true, indexForPath <= kMostIndexForPath);
  Assert::assert_(true, referencingFrame <= kMostReferencingFrame);
  std::abort();  // not reached: one of the three failed
}

}  // namespace velmiro::animation::parts
