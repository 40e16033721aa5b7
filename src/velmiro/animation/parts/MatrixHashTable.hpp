#pragma once
// The interning table of matrices: equal placements across every animation
// of the run share one IntMatrix, so that later stages tell an unchanged
// part by identity. A fixed array of SIZE slots, made by the start-up
// routine and never grown or cleared; a slot holds at most one matrix (no
// chains, no probing) and a different matrix of the same slot replaces it.
// A replaced matrix stays valid for every holder and is freed with the last.
#include <cstdint>

#include "lang/Int.hpp"
#include "velmiro/animation/parts/FrameThread.hpp"
#include "velmiro/animation/parts/IntMatrix.hpp"
#include "velmiro/animation/parts/InternCounts.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"

namespace velmiro::animation::parts {

class MatrixHashTable {
 public:
  static constexpr lang::Int SIZE = 100000;

  // Makes the slots, all empty (the start-up routine's block; once).
  static void initStatic();
  static bool ready() noexcept;

  // The components asked for with their hash and slot, worked out once: a
  // batch of lookups can hash every member, prefetch the slots, and then
  // look up. Made only from the components, so the three always agree.
  class Probe {
   public:
    // The zero matrix's.
    Probe() noexcept : Probe(0, 0, 0, 0, 0, 0) {}
    Probe(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx, lang::Int ty) noexcept
        : a_(a),
          b_(b),
          c_(c),
          d_(d),
          tx_(tx),
          ty_(ty),
          hash_(_calcurateHash(a, b, c, d, tx, ty)),
          slot_(slotOf(hash_)) {}
    explicit Probe(const IntMatrix& m) noexcept : Probe(m.intA, m.intB, m.intC, m.intD, m.intTx, m.intTy) {}

    lang::Int hash() const noexcept { return hash_; }
    lang::Int slot() const noexcept { return slot_; }

   private:
    friend class MatrixHashTable;
    lang::Int a_, b_, c_, d_, tx_, ty_;
    lang::Int hash_;
    lang::Int slot_;
  };

  // The interned matrix of these components. A present matrix is found
  // here, inline; a new one is made and stored out of line. The answer is
  // the table's own handle, so a lookup writes no reference count: it
  // names the matrix until the next lookup of this table (which may
  // replace the slot), and a caller that keeps the matrix copies it.
  static const Ref<IntMatrix>& get(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx, lang::Int ty) {
    return lookUp(slotOf(_calcurateHash(a, b, c, d, tx, ty)), a, b, c, d, tx, ty);
  }
  static const Ref<IntMatrix>& get(const Probe& p) { return lookUp(p.slot_, p.a_, p.b_, p.c_, p.d_, p.tx_, p.ty_); }
  // Asks the processor for the probe's slot ahead of its lookup (for
  // writing: a miss writes the slot). The asking functions are always
  // inlined: a function that only prefetches looks free of effects to the
  // compiler, which would drop the call.
  [[gnu::always_inline]] static void prefetchSlot(const Probe& p) noexcept {
    if (slots_ != nullptr) __builtin_prefetch(&slots_[p.slot_], 1);
  }
  // Asks for the matrix that the probe's slot holds now (the slot should
  // have arrived by then: prefetchSlot first), for writing: a hit counts
  // one more holder.
  [[gnu::always_inline]] static void prefetchEntry(const Probe& p) noexcept {
    if (slots_ != nullptr) {
      if (const IntMatrix* m = slots_[p.slot_].get()) __builtin_prefetch(m, 1);
    }
  }
  // Each component through IntMatrix::floatToInt, then as get.
  static const Ref<IntMatrix>& getByFloat(double a, double b, double c, double d, double tx, double ty);

  // The signed hash: from 1759 each component times its prime is added in
  // order, every product and sum wrapping at 32 bits.
  static lang::Int _calcurateHash(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx,
                                  lang::Int ty) noexcept {
    lang::Int h = 1759;
    h = lang::wrapAdd(h, lang::wrapMul(a, 5360233));
    h = lang::wrapAdd(h, lang::wrapMul(b, 8417077));
    h = lang::wrapAdd(h, lang::wrapMul(c, 4323961));
    h = lang::wrapAdd(h, lang::wrapMul(d, 1764881));
    h = lang::wrapAdd(h, lang::wrapMul(tx, 2337539));
    h = lang::wrapAdd(h, lang::wrapMul(ty, 3257117));
    return h;
  }
  // Its absolute value, taken in 64 bits (-2^31 gives 2^31).
  static std::int64_t calcurateHash(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx,
                                    lang::Int ty) noexcept {
    const std::int64_t h = _calcurateHash(a, b, c, d, tx, ty);
    return h < 0 ? -h : h;
  }
  // The slot of a signed hash: its absolute value modulo SIZE. The absolute
  // value of a 32-bit hash fits an unsigned 32-bit word (-2^31 gives 2^31).
  // The remainder is taken by two multiplications with no quotient in
  // between (Lemire's method: the low 64 bits of magnitude × ceil(2^64 /
  // SIZE) are the fraction magnitude / SIZE, and its high part times SIZE is
  // the remainder), exact for every 32-bit magnitude and shorter on a
  // lookup's critical path than the division's multiply, shift and
  // subtraction.
  static lang::Int slotOf(lang::Int hash) noexcept {
    const auto h = static_cast<std::uint32_t>(hash);
    const std::uint32_t magnitude = hash < 0 ? 0u - h : h;
    constexpr std::uint64_t kInverse = UINT64_MAX / static_cast<std::uint64_t>(SIZE) + 1;
    const std::uint64_t fraction = kInverse * magnitude;
    __extension__ using Wide = unsigned __int128;
    return static_cast<lang::Int>((static_cast<Wide>(fraction) * static_cast<std::uint64_t>(SIZE)) >> 64);
  }

  static InternCounts counts() noexcept { return {tally_.lookups, tally_.lookups - tally_.misses}; }

 private:
  [[noreturn]] static void notMade();
  // A lookup whose slot is known. The components travel as plain values,
  // so that a hit keeps them in registers: handed to the miss's call by
  // reference, they would be written out on every lookup.
  [[gnu::always_inline]] static const Ref<IntMatrix>& lookUp(lang::Int slotIndex, lang::Int a, lang::Int b, lang::Int c,
                                                             lang::Int d, lang::Int tx, lang::Int ty) {
    VZ_ASSERT_FRAME_THREAD();
    if (slots_ == nullptr) notMade();
    ++tally_.lookups;
    Ref<IntMatrix>& slot = slots_[slotIndex];
    if (slot && slot->sameComponents(a, b, c, d, tx, ty)) [[likely]] return slot;
    return store(slot, a, b, c, d, tx, ty);
  }
  // A miss: the new matrix replaces the slot's content (counted here, so
  // that a hit costs one count).
  static const Ref<IntMatrix>& store(Ref<IntMatrix>& slot, lang::Int a, lang::Int b, lang::Int c, lang::Int d,
                                     lang::Int tx, lang::Int ty);
  // Never freed: the table lives as long as the process.
  static inline Ref<IntMatrix>* slots_ = nullptr;
  static inline InternTally tally_;
};

}  // namespace velmiro::animation::parts
