/*
 * The rarely taken side of parameter interning: making the slots, reporting misuse and storing a
 * new record on a miss.
 */
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"

#include <memory>

#include "lang/TextError.hpp"
#include "velmiro/animation/parts/InternSlots.hpp"

namespace velmiro::animation::parts {

void PartStateParametersHashTable::initStatic() {
  // A repeated call keeps the existing slots and their records.
  if (slots_ != nullptr) return;
  auto* slots = static_cast<Ref<PartStateParameters>*>(InternSlots::take(sizeof(Ref<PartStateParameters>) * SIZE));
  std::uninitialized_value_construct_n(slots, SIZE);
  slots_ = slots;
}

bool PartStateParametersHashTable::ready() noexcept { return slots_ != nullptr; }

void PartStateParametersHashTable::misused() {
  // The missing table is tested first, so a null matrix is reported only once the table exists.
  if (slots_ == nullptr) throw lang::TextError("the parameter table is used before the start-up routine made it");
  throw lang::TextError("part-state parameters need a matrix");
}

const Ref<PartStateParameters>& PartStateParametersHashTable::store(Ref<PartStateParameters>& slot,
                                                             const Ref<IntMatrix>& matrix,
                                                             lang::Int alphaAndBlendMode) {
  ++tally_.misses;
  // The record holds its own reference to the matrix, which so outlives its replacement in the
  // matrix table.
  slot = Ref<PartStateParameters>::make(matrix, alphaAndBlendMode);
  return slot;
}

}  // namespace velmiro::animation::parts
