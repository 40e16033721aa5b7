#pragma once
// The runtime's 2D affine matrix: a point (x, y) maps to
// (a·x + c·y + tx, b·x + d·y + ty). A plain value, copied.
namespace platform::display {

struct Matrix2D {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  bool operator==(const Matrix2D&) const = default;
};

}  // namespace platform::display
