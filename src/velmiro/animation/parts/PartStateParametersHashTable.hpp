#pragma once
// The interning table of part-state parameters, shaped as the matrix table
// (MatrixHashTable): SIZE slots made by the start-up routine, one record a
// slot, replaced by a different record of the same slot. A record matches
// when its matrix is the very object asked with (callers pass interned
// matrices) and its alpha and blend mode are equal.
#include <cstdint>

#include "lang/Int.hpp"
#include "velmiro/animation/parts/FrameThread.hpp"
#include "velmiro/animation/parts/IntMatrix.hpp"
#include "velmiro/animation/parts/InternCounts.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartStateParameters.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"

namespace velmiro::animation::parts {

class PartStateParametersHashTable {
 public:
  static constexpr lang::Int SIZE = 100000;

  static void initStatic();
  static bool ready() noexcept;

  // A present record is found here, inline; a new one is made and stored
  // out of line.
  static Ref<PartStateParameters> get(const Ref<IntMatrix>& matrix, lang::Int alphaAndBlendMode) {
    VZ_ASSERT_FRAME_THREAD();
    if (slots_ == nullptr || !matrix) misused();
    ++tally_.lookups;
    Ref<PartStateParameters>& slot = slots_[MatrixHashTable::slotOf(_calcurateHash(*matrix, alphaAndBlendMode))];
    if (slot && slot->matrix == matrix && slot->alphaAndBlendMode == alphaAndBlendMode) {
      ++tally_.hits;
      return slot;
    }
    return store(slot, matrix, alphaAndBlendMode);
  }

  // The signed hash: the matrix hash + alphaAndBlendMode × 28979 + 99809,
  // wrapping at 32 bits.
  static lang::Int _calcurateHash(const IntMatrix& m, lang::Int alphaAndBlendMode) noexcept {
    const lang::Int h = MatrixHashTable::_calcurateHash(m.intA, m.intB, m.intC, m.intD, m.intTx, m.intTy);
    return lang::wrapAdd(lang::wrapAdd(h, lang::wrapMul(alphaAndBlendMode, 28979)), 99809);
  }
  // Its absolute value, taken in 64 bits.
  static std::int64_t calcurateHash(const IntMatrix& matrix, lang::Int alphaAndBlendMode) noexcept {
    const std::int64_t h = _calcurateHash(matrix, alphaAndBlendMode);
    return h < 0 ? -h : h;
  }

  static InternCounts counts() noexcept { return tally_; }

 private:
  [[noreturn]] static void misused();
  static Ref<PartStateParameters> store(Ref<PartStateParameters>& slot, const Ref<IntMatrix>& matrix,
                                        lang::Int alphaAndBlendMode);
  // Never freed: the table lives as long as the process.
  static inline Ref<PartStateParameters>* slots_ = nullptr;
  static inline InternCounts tally_;
};

}  // namespace velmiro::animation::parts
