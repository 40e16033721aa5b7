#pragma once
// A 2D affine matrix in fixed point: each component times 4096, a point
// (x, y) mapping to (a·x + c·y + tx, b·x + d·y + ty). Never changed after
// construction; the matrices of MatrixHashTable are shared by every part
// state of every loaded animation.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "velmiro/animation/parts/RefCounted.hpp"
#include "velmiro/animation/parts/ValuePool.hpp"

namespace velmiro::animation::parts {

class IntMatrix final : public RefCounted<IntMatrix> {
 public:
  static constexpr std::string_view kTypeName = "velmiro.animation.parts.IntMatrix";
  static constexpr lang::Int RESOLUTION = 4096;

  explicit IntMatrix(lang::Int a = 0, lang::Int b = 0, lang::Int c = 0, lang::Int d = 0, lang::Int tx = 0,
                     lang::Int ty = 0) noexcept
      : intA(a), intB(b), intC(c), intD(d), intTx(tx), intTy(ty) {}

  // Matrices live in ValuePool.
  static void* operator new(std::size_t size) {
    assert(size <= ValuePool::kBlock);
    (void)size;
    return ValuePool::allocate();
  }
  static void operator delete(void* p) noexcept { ValuePool::release(p); }

  // (4096, 0, 0, 4096, 0, 0), a fresh matrix that no table holds.
  static Ref<IntMatrix> getIdentity() { return Ref<IntMatrix>::make(RESOLUTION, 0, 0, RESOLUTION, 0, 0); }

  // A component to fixed point: times 4096, then cut toward zero after a
  // nudge of 1e-10 away from zero, so that a product lying just below a
  // whole unit counts as that unit; held to the 32-bit range, NaN giving 0.
  static lang::Int floatToInt(double value) noexcept {
    return vavuzav::common::math::tolerantTruncSaturated(value * RESOLUTION);
  }

  double get_a() const noexcept { return intA / static_cast<double>(RESOLUTION); }
  double get_b() const noexcept { return intB / static_cast<double>(RESOLUTION); }
  double get_c() const noexcept { return intC / static_cast<double>(RESOLUTION); }
  double get_d() const noexcept { return intD / static_cast<double>(RESOLUTION); }
  double get_tx() const noexcept { return intTx / static_cast<double>(RESOLUTION); }
  double get_ty() const noexcept { return intTy / static_cast<double>(RESOLUTION); }

  // All six at once, with one branch at most for the caller. The
  // components are compared two at a time as 64-bit words (neighbouring
  // members, read as they lie in memory, against the asked pair laid out
  // the same way): three loads and three comparisons instead of six, which
  // is most of a table hit's work once the slot is found.
  bool sameComponents(lang::Int a, lang::Int b, lang::Int c, lang::Int d, lang::Int tx, lang::Int ty) const noexcept {
    const lang::Int asked[6] = {a, b, c, d, tx, ty};
    return ((pairAt(&intA) ^ pairAt(&asked[0])) | (pairAt(&intC) ^ pairAt(&asked[2])) |
            (pairAt(&intTx) ^ pairAt(&asked[4]))) == 0;
  }
  bool sameComponents(const IntMatrix& o) const noexcept {
    return sameComponents(o.intA, o.intB, o.intC, o.intD, o.intTx, o.intTy);
  }

  const lang::Int intA;
  const lang::Int intB;
  const lang::Int intC;
  const lang::Int intD;
  const lang::Int intTx;
  const lang::Int intTy;

 private:
  // Two neighbouring components as one word, in memory order (the six are
  // declared in pairs with nothing between them; IntMatrixTest checks it).
  static std::uint64_t pairAt(const lang::Int* first) noexcept {
    std::uint64_t pair;
    std::memcpy(&pair, first, sizeof pair);
    return pair;
  }
};

static_assert(sizeof(IntMatrix) <= ValuePool::kBlock && alignof(IntMatrix) <= alignof(std::max_align_t));

}  // namespace velmiro::animation::parts
