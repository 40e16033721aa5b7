#include "platform/display/MatrixUtil.hpp"

#include <cmath>

namespace platform::display {

namespace {

double snap(double value, double pixelSize) noexcept {
  const double units = value / pixelSize;
  const double f = std::floor(units);
  return (f + ((units - f) >= 0.5 ? 1.0 : 0.0)) * pixelSize;
}

}  // namespace

void MatrixUtil::snapToPixels(Matrix2D& matrix, double pixelSize) noexcept {
  if (!(pixelSize > 0) || matrix.b != 0 || matrix.c != 0) return;
  matrix.tx = snap(matrix.tx, pixelSize);
  matrix.ty = snap(matrix.ty, pixelSize);
}

void MatrixUtil::invert(Matrix2D& m) noexcept {
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0 || !std::isfinite(det)) {
    m = Matrix2D{};
    return;
  }
  const Matrix2D s = m;
  m.a = s.d / det;
  m.b = -s.b / det;
  m.c = -s.c / det;
  m.d = s.a / det;
  m.tx = (s.c * s.ty - s.d * s.tx) / det;
  m.ty = (s.b * s.tx - s.a * s.ty) / det;
}

Matrix2D MatrixUtil::concat(const Matrix2D& first, const Matrix2D& second) noexcept {
  return Matrix2D{first.a * second.a + first.b * second.c,
                  first.a * second.b + first.b * second.d,
                  first.c * second.a + first.d * second.c,
                  first.c * second.b + first.d * second.d,
                  first.tx * second.a + first.ty * second.c + second.tx,
                  first.tx * second.b + first.ty * second.d + second.ty};
}

}  // namespace platform::display
