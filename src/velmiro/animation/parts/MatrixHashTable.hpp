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

  // The interned matrix of these components. A present matrix is found
  // here, inline; a new one is made and stored out of line.
  static Ref<IntMatrix> get(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx, lang::Int ty) {
    VZ_ASSERT_FRAME_THREAD();
    if (slots_ == nullptr) notMade();
    ++tally_.lookups;
    Ref<IntMatrix>& slot = slots_[slotOf(_calcurateHash(a, b, c, d, tx, ty))];
    if (slot && slot->sameComponents(a, b, c, d, tx, ty)) {
      ++tally_.hits;
      return slot;
    }
    return store(slot, a, b, c, d, tx, ty);
  }
  // Each component through IntMatrix::floatToInt, then as get.
  static Ref<IntMatrix> getByFloat(double a, double b, double c, double d, double tx, double ty);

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
  // The slot of a signed hash: its absolute value modulo SIZE.
  static lang::Int slotOf(lang::Int hash) noexcept {
    const std::int64_t h = hash;
    return static_cast<lang::Int>((h < 0 ? -h : h) % SIZE);
  }

  static InternCounts counts() noexcept { return tally_; }

 private:
  [[noreturn]] static void notMade();
  static Ref<IntMatrix> store(Ref<IntMatrix>& slot, lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx,
                              lang::Int ty);
  // Never freed: the table lives as long as the process.
  static inline Ref<IntMatrix>* slots_ = nullptr;
  static inline InternCounts tally_;
};

}  // namespace velmiro::animation::parts
