/*
 * The rarely taken side of matrix interning: making the slots once, failing on use before that,
 * and filling a slot on a miss. The inline lookup comes here only when its slot is empty or holds
 * different components.
 */
#include "velmiro/animation/parts/MatrixHashTable.hpp"

#include <memory>

#include "lang/TextError.hpp"
#include "velmiro/animation/parts/InternSlots.hpp"

namespace velmiro::animation::parts {

void MatrixHashTable::initStatic() {
  if (slots_ != nullptr) return;
  auto* slots = static_cast<Ref<IntMatrix>*>(InternSlots::take(sizeof(Ref<IntMatrix>) * SIZE));
  // Each slot must be a constructed null handle before a lookup tests it or a miss assigns to it.
  std::uninitialized_value_construct_n(slots, SIZE);
  slots_ = slots;
}

bool MatrixHashTable::ready() noexcept { return slots_ != nullptr; }

void MatrixHashTable::notMade() {
  throw lang::TextError("the matrix table is used before the start-up routine made it");
}

const Ref<IntMatrix>& MatrixHashTable::store(Ref<IntMatrix>& slot, lang::Int a, lang::Int b, lang::Int c, lang::Int d,
                                             lang::Int tx, lang::Int ty) {
  ++tally_.misses;
  slot = Ref<IntMatrix>::make(a, b, c, d, tx, ty);
  return slot;
}

const Ref<IntMatrix>& MatrixHashTable::getByFloat(double a, double b, double c, double d, double tx, double ty) {
  // Hashing follows the conversion, so doubles that convert to the same integers share one matrix.
  return get(IntMatrix::floatToInt(a), IntMatrix::floatToInt(b), IntMatrix::floatToInt(c), IntMatrix::floatToInt(d),
             IntMatrix::floatToInt(tx), IntMatrix::floatToInt(ty));
}

}  // namespace velmiro::animation::parts
