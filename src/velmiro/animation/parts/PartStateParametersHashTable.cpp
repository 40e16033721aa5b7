#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"

#include "lang/TextError.hpp"
#include "velmiro/animation/parts/FrameThread.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"

namespace velmiro::animation::parts {

namespace {

// Never freed: the table lives as long as the process.
Ref<PartStateParameters>* slots = nullptr;
InternCounts tally;

}  // namespace

void PartStateParametersHashTable::initStatic() {
  if (slots != nullptr) return;
  slots = new Ref<PartStateParameters>[SIZE];
}

bool PartStateParametersHashTable::ready() noexcept { return slots != nullptr; }

lang::Int PartStateParametersHashTable::_calcurateHash(const IntMatrix& m, lang::Int alphaAndBlendMode) noexcept {
  const lang::Int h = MatrixHashTable::_calcurateHash(m.intA, m.intB, m.intC, m.intD, m.intTx, m.intTy);
  return lang::wrapAdd(lang::wrapAdd(h, lang::wrapMul(alphaAndBlendMode, 28979)), 99809);
}

std::int64_t PartStateParametersHashTable::calcurateHash(const IntMatrix& m, lang::Int alphaAndBlendMode) noexcept {
  const std::int64_t h = _calcurateHash(m, alphaAndBlendMode);
  return h < 0 ? -h : h;
}

Ref<PartStateParameters> PartStateParametersHashTable::get(const Ref<IntMatrix>& matrix, lang::Int alphaAndBlendMode) {
  VZ_ASSERT_FRAME_THREAD();
  if (slots == nullptr) throw lang::TextError("the parameter table is used before the start-up routine made it");
  if (!matrix) throw lang::TextError("part-state parameters need a matrix");
  ++tally.lookups;
  Ref<PartStateParameters>& slot = slots[MatrixHashTable::slotOf(_calcurateHash(*matrix, alphaAndBlendMode))];
  if (slot && slot->matrix == matrix && slot->alphaAndBlendMode == alphaAndBlendMode) {
    ++tally.hits;
    return slot;
  }
  slot = Ref<PartStateParameters>::make(matrix, alphaAndBlendMode);
  return slot;
}

InternCounts PartStateParametersHashTable::counts() noexcept { return tally; }

}  // namespace velmiro::animation::parts
