#pragma once
// The interning table of part-state parameters, shaped as the matrix table
// (MatrixHashTable): SIZE slots made by the start-up routine, one record a
// slot, replaced by a different record of the same slot. A record matches
// when its matrix is the very object asked with (callers pass interned
// matrices) and its alpha and blend mode are equal.
#include <cassert>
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

  // The hash and slot of a record asked for, worked out from its matrix's
  // probe (a record's hash needs only the matrix's components), so that a
  // batch of lookups can prefetch its slots before the matrices are
  // interned.
  class Probe {
   public:
    Probe() noexcept : Probe(MatrixHashTable::Probe(), 0) {}
    Probe(const MatrixHashTable::Probe& matrix, lang::Int alphaAndBlendMode) noexcept
        : alphaAndBlendMode_(alphaAndBlendMode),
          hash_(hashOf(matrix.hash(), alphaAndBlendMode)),
          slot_(MatrixHashTable::slotOf(hash_)) {}

    lang::Int hash() const noexcept { return hash_; }
    lang::Int slot() const noexcept { return slot_; }

   private:
    friend class PartStateParametersHashTable;
    lang::Int alphaAndBlendMode_;
    lang::Int hash_;
    lang::Int slot_;
  };

  // A present record is found here, inline; a new one is made and stored
  // out of line. As MatrixHashTable's, the answer is the table's own
  // handle, good until the next lookup of this table: keep a copy.
  static const Ref<PartStateParameters>& get(const Ref<IntMatrix>& matrix, lang::Int alphaAndBlendMode) {
    if (!matrix) misused();
    return get(matrix, Probe(MatrixHashTable::Probe(*matrix), alphaAndBlendMode));
  }
  // The same, from a probe made of the matrix's own components.
  static const Ref<PartStateParameters>& get(const Ref<IntMatrix>& matrix, const Probe& p) {
    VZ_ASSERT_FRAME_THREAD();
    if (slots_ == nullptr || !matrix) misused();
    assert(p.hash_ == _calcurateHash(*matrix, p.alphaAndBlendMode_));
    ++tally_.lookups;
    Ref<PartStateParameters>& slot = slots_[p.slot_];
    if (slot && slot->matrix == matrix && slot->alphaAndBlendMode == p.alphaAndBlendMode_) return slot;
    return store(slot, matrix, p.alphaAndBlendMode_);
  }
  // As MatrixHashTable's: the slot, then the record it holds.
  [[gnu::always_inline]] static void prefetchSlot(const Probe& p) noexcept {
    if (slots_ != nullptr) __builtin_prefetch(&slots_[p.slot_], 1);
  }
  [[gnu::always_inline]] static void prefetchEntry(const Probe& p) noexcept {
    if (slots_ != nullptr) {
      if (const PartStateParameters* r = slots_[p.slot_].get()) __builtin_prefetch(r, 1);
    }
  }

  // The signed hash: the matrix hash + alphaAndBlendMode × 28979 + 99809,
  // wrapping at 32 bits.
  static lang::Int _calcurateHash(const IntMatrix& m, lang::Int alphaAndBlendMode) noexcept {
    return hashOf(MatrixHashTable::_calcurateHash(m.intA, m.intB, m.intC, m.intD, m.intTx, m.intTy), alphaAndBlendMode);
  }
  // The same from the matrix's hash.
  static lang::Int hashOf(lang::Int matrixHash, lang::Int alphaAndBlendMode) noexcept {
    return lang::wrapAdd(lang::wrapAdd(matrixHash, lang::wrapMul(alphaAndBlendMode, 28979)), 99809);
  }
  // Its absolute value, taken in 64 bits.
  static std::int64_t calcurateHash(const IntMatrix& matrix, lang::Int alphaAndBlendMode) noexcept {
    const std::int64_t h = _calcurateHash(matrix, alphaAndBlendMode);
    return h < 0 ? -h : h;
  }

  static InternCounts counts() noexcept { return {tally_.lookups, tally_.lookups - tally_.misses}; }

 private:
  [[noreturn]] static void misused();
  // A miss: the new record replaces the slot's content (counted here).
  static const Ref<PartStateParameters>& store(Ref<PartStateParameters>& slot, const Ref<IntMatrix>& matrix,
                                               lang::Int alphaAndBlendMode);
  // Never freed: the table lives as long as the process.
  static inline Ref<PartStateParameters>* slots_ = nullptr;
  static inline InternTally tally_;
};

}  // namespace velmiro::animation::parts
