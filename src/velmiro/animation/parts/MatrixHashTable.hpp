#pragma once
// The interning table of matrices: equal placements across every animation
// of the run share one IntMatrix, so that later stages tell an unchanged
// part by identity. A fixed array of SIZE slots, made by the start-up
// routine and never grown or cleared; a slot holds at most one matrix (no
// chains, no probing) and a different matrix of the same slot replaces it.
// A replaced matrix stays valid for every holder and is freed with the last.
#include <cstdint>

#include "lang/Int.hpp"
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

  // The interned matrix of these components.
  static Ref<IntMatrix> get(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx, lang::Int ty);
  // Each component through IntMatrix::floatToInt, then as get.
  static Ref<IntMatrix> getByFloat(double a, double b, double c, double d, double tx, double ty);

  // The signed hash: from 1759 each component times its prime is added in
  // order, every product and sum wrapping at 32 bits.
  static lang::Int _calcurateHash(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx,
                                  lang::Int ty) noexcept;
  // Its absolute value, taken in 64 bits (-2^31 gives 2^31).
  static std::int64_t calcurateHash(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx,
                                    lang::Int ty) noexcept;
  // The slot of a signed hash: its absolute value modulo SIZE.
  static lang::Int slotOf(lang::Int hash) noexcept;

  static InternCounts counts() noexcept;
};

}  // namespace velmiro::animation::parts
