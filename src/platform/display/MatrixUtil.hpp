#pragma once
// Matrix helpers of the display framework.
#include "platform/display/Matrix2D.hpp"

namespace platform::display {

class MatrixUtil {
 public:
  // Pixel snapping: a matrix that neither rotates nor skews (b and c 0) has
  // its translation moved to the nearest multiple of the pixel size (halves
  // upward); any other matrix, or a pixel size that is not above 0, is left
  // as it is.
  static void snapToPixels(Matrix2D& matrix, double pixelSize) noexcept;
  // Inverts the matrix in place; a matrix without an inverse becomes the
  // identity.
  static void invert(Matrix2D& matrix) noexcept;
  // out = first followed by second (a point goes through first, then
  // second).
  static Matrix2D concat(const Matrix2D& first, const Matrix2D& second) noexcept;
};

}  // namespace platform::display
