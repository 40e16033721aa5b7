#pragma once
// A part's placement on a frame: its shared matrix with its alpha and blend
// mode packed in one integer (bits 0-7 the alpha 0..255, bits 8-11 the
// blend code, a BlendMode). Never changed after construction; the records
// of PartStateParametersHashTable are shared.
#include <cassert>
#include <cstddef>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "velmiro/animation/parts/IntMatrix.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"
#include "velmiro/animation/parts/ValuePool.hpp"

namespace velmiro::animation::parts {

class PartStateParameters final : public RefCounted<PartStateParameters> {
 public:
  static constexpr std::string_view kTypeName = "velmiro.animation.parts.PartStateParameters";

  explicit PartStateParameters(Ref<IntMatrix> matrix, lang::Int alphaAndBlendMode = 0) noexcept
      : matrix(std::move(matrix)), alphaAndBlendMode(alphaAndBlendMode) {}

  // Records live in ValuePool.
  static void* operator new(std::size_t size) {
    assert(size <= ValuePool::kBlock);
    (void)size;
    return ValuePool::allocate();
  }
  static void operator delete(void* p) noexcept { ValuePool::release(p); }

  lang::Int get_intAlpha() const noexcept { return alphaAndBlendMode & 0xFF; }
  lang::Int get_blendMode() const noexcept { return alphaAndBlendMode >> 8; }
  double get_alpha() const noexcept { return get_intAlpha() / 255.0; }

  const Ref<IntMatrix> matrix;
  const lang::Int alphaAndBlendMode;
};

static_assert(sizeof(PartStateParameters) <= ValuePool::kBlock);

}  // namespace velmiro::animation::parts
