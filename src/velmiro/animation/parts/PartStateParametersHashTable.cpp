#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"

#include "lang/TextError.hpp"

namespace velmiro::animation::parts {

void PartStateParametersHashTable::initStatic() {
  if (slots_ != nullptr) return;
  slots_ = new Ref<PartStateParameters>[SIZE];
}

bool PartStateParametersHashTable::ready() noexcept { return slots_ != nullptr; }

void PartStateParametersHashTable::misused() {
  if (slots_ == nullptr) throw lang::TextError("the parameter table is used before the start-up routine made it");
  throw lang::TextError("part-state parameters need a matrix");
}

Ref<PartStateParameters> PartStateParametersHashTable::store(Ref<PartStateParameters>& slot,
                                                             const Ref<IntMatrix>& matrix,
                                                             lang::Int alphaAndBlendMode) {
  ++tally_.misses;
  slot = Ref<PartStateParameters>::make(matrix, alphaAndBlendMode);
  return slot;
}

}  // namespace velmiro::animation::parts
