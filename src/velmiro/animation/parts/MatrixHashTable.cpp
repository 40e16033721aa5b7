#include "velmiro/animation/parts/MatrixHashTable.hpp"

#include "lang/TextError.hpp"
#include "velmiro/animation/parts/FrameThread.hpp"

namespace velmiro::animation::parts {

namespace {

// Never freed: the table lives as long as the process.
Ref<IntMatrix>* slots = nullptr;
InternCounts tally;

}  // namespace

void MatrixHashTable::initStatic() {
  if (slots != nullptr) return;
  slots = new Ref<IntMatrix>[SIZE];
}

bool MatrixHashTable::ready() noexcept { return slots != nullptr; }

lang::Int MatrixHashTable::_calcurateHash(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx,
                                          lang::Int ty) noexcept {
  using lang::wrapAdd;
  using lang::wrapMul;
  lang::Int h = 1759;
  h = wrapAdd(h, wrapMul(a, 5360233));
  h = wrapAdd(h, wrapMul(b, 8417077));
  h = wrapAdd(h, wrapMul(c, 4323961));
  h = wrapAdd(h, wrapMul(d, 1764881));
  h = wrapAdd(h, wrapMul(tx, 2337539));
  h = wrapAdd(h, wrapMul(ty, 3257117));
  return h;
}

std::int64_t MatrixHashTable::calcurateHash(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx,
                                            lang::Int ty) noexcept {
  const std::int64_t h = _calcurateHash(a, b, c, d, tx, ty);
  return h < 0 ? -h : h;
}

lang::Int MatrixHashTable::slotOf(lang::Int hash) noexcept {
  const std::int64_t h = hash;
  return static_cast<lang::Int>((h < 0 ? -h : h) % SIZE);
}

Ref<IntMatrix> MatrixHashTable::get(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx, lang::Int ty) {
  VZ_ASSERT_FRAME_THREAD();
  if (slots == nullptr) throw lang::TextError("the matrix table is used before the start-up routine made it");
  ++tally.lookups;
  Ref<IntMatrix>& slot = slots[slotOf(_calcurateHash(a, b, c, d, tx, ty))];
  if (slot && slot->sameComponents(a, b, c, d, tx, ty)) {
    ++tally.hits;
    return slot;
  }
  slot = Ref<IntMatrix>::make(a, b, c, d, tx, ty);
  return slot;
}

Ref<IntMatrix> MatrixHashTable::getByFloat(double a, double b, double c, double d, double tx, double ty) {
  return get(IntMatrix::floatToInt(a), IntMatrix::floatToInt(b), IntMatrix::floatToInt(c), IntMatrix::floatToInt(d),
             IntMatrix::floatToInt(tx), IntMatrix::floatToInt(ty));
}

InternCounts MatrixHashTable::counts() noexcept { return tally; }

}  // namespace velmiro::animation::parts
