/*
 * Matrix arithmetic kept out of line: composing two placements in doubles, and blending two
 * placements into one interned fixed-point matrix.
 */
#include "velmiro/animation/parts/LayoutTools.hpp"

#include "velmiro/animation/parts/MatrixHashTable.hpp"

namespace velmiro::animation::parts {

using platform::display::Matrix2D;

void LayoutTools::matrixConcat(const Matrix2D& m1, const Matrix2D& m2, Matrix2D& out) noexcept {
  // Both inputs are copied before the first write: out may be m1 or m2, and the later lines still
  // read their components.
  const Matrix2D first = m1;
  const Matrix2D second = m2;
  out.a = first.a * second.a + first.b * second.c;
  out.b = first.a * second.b + first.b * second.d;
  out.c = first.c * second.a + first.d * second.c;
  out.d = first.c * second.b + first.d * second.d;
  out.tx = first.tx * second.a + first.ty * second.c + second.tx;
  out.ty = first.tx * second.b + first.ty * second.d + second.ty;
}

Ref<IntMatrix> LayoutTools::matrixMix(double a1, double b1, double c1, double d1, double tx1, double ty1, double a2,
                                      double b2, double c2, double d2, double tx2, double ty2, double ratio) {
  const double keep = 1.0 - ratio;
  // The blend is linear per component: a from 1 to -1 at ratio 0.5 gives 0.
  return MatrixHashTable::getByFloat(a1 * keep + a2 * ratio, b1 * keep + b2 * ratio, c1 * keep + c2 * ratio,
                                     d1 * keep + d2 * ratio, tx1 * keep + tx2 * ratio, ty1 * keep + ty2 * ratio);
}

}  // namespace velmiro::animation::parts
