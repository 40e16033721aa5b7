#pragma once
// A key's `m`: bits 12-31 (unsigned) the index of the key's matrix in the
// layout's matrix table, bits 0-11 its alpha (bits 0-7) and blend code
// (bits 8-11), the alphaAndBlendMode of PartStateParameters.
#include <cstdint>

#include "lang/Int.hpp"

namespace velmiro::animation::parts::ir {

class MatrixIndexAlphaAndBlendMode {
 public:
  static lang::Int get_matrixIndex(lang::Int packed) noexcept {
    return static_cast<lang::Int>(static_cast<std::uint32_t>(packed) >> 12);
  }
  static lang::Int get_alphaAndMatrix(lang::Int packed) noexcept { return packed & 0xFFF; }
};

}  // namespace velmiro::animation::parts::ir
