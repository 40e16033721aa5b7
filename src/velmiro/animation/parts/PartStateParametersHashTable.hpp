#pragma once
// The interning table of part-state parameters, shaped as the matrix table
// (MatrixHashTable): SIZE slots made by the start-up routine, one record a
// slot, replaced by a different record of the same slot. A record matches
// when its matrix is the very object asked with (callers pass interned
// matrices) and its alpha and blend mode are equal.
#include <cstdint>

#include "lang/Int.hpp"
#include "velmiro/animation/parts/IntMatrix.hpp"
#include "velmiro/animation/parts/InternCounts.hpp"
#include "velmiro/animation/parts/PartStateParameters.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"

namespace velmiro::animation::parts {

class PartStateParametersHashTable {
 public:
  static constexpr lang::Int SIZE = 100000;

  static void initStatic();
  static bool ready() noexcept;

  static Ref<PartStateParameters> get(const Ref<IntMatrix>& matrix, lang::Int alphaAndBlendMode);

  // The signed hash: the matrix hash + alphaAndBlendMode × 28979 + 99809,
  // wrapping at 32 bits.
  static lang::Int _calcurateHash(const IntMatrix& matrix, lang::Int alphaAndBlendMode) noexcept;
  // Its absolute value, taken in 64 bits.
  static std::int64_t calcurateHash(const IntMatrix& matrix, lang::Int alphaAndBlendMode) noexcept;

  static InternCounts counts() noexcept;
};

}  // namespace velmiro::animation::parts
