/*
 * Keeps a rectangle's half sizes and two rotations, one for the present pose and one for the end
 * of the step, and derives boxes and support corners from them. The plain synchronisation writes
 * the present basis and the swept one only the next basis, so each support form depends on its own
 * synchronisation having run.
 */
#include "physics/collision/shape/ShapeRect.hpp"

#include "lang/TextError.hpp"
#include "physics/common/RectCorner.hpp"

namespace physics::collision::shape {

using common::rectCorner;

ShapeRect::ShapeRect(double w, double h, double density) : Shape(0, 0, 0) {
  setSize(w, h, density);
  type = ShapeType::Rect;
}

void ShapeRect::setSize(double w, double h, double density) {
  if (w <= 0 || h <= 0) throw lang::TextError("幅と高さは正の値でなければなりません");
  width = w;
  height = h;
  mass = (w * h) * density;
  // For width 4, height 2 and density 1 the mass is 8 and the inertia 8 * (16 + 4) / 12, about
  // 13.33.
  inertia = (mass * (w * w + h * h)) / 12;
  halfWidth = w * 0.5;
  halfHeight = h * 0.5;
  geometryChanged();
}

void ShapeRect::setBasis(double b00, double b01, double b10, double b11) noexcept {
  basis00 = b00;
  basis01 = b01;
  basis10 = b10;
  basis11 = b11;
}

void ShapeRect::setNextBasis(double b00, double b01, double b10, double b11) noexcept {
  nbasis00 = b00;
  nbasis01 = b01;
  nbasis10 = b10;
  nbasis11 = b11;
}

void ShapeRect::sync(double, double, double r00, double r01, double r10, double r11) {
  setBasis(r00, r01, r10, r11);
  // Each half extent adds the absolute projections of both half sides, which reaches the furthest
  // corner without visiting all four. Half sizes 2 and 1 turned by 45 degrees give 3 * 0.707,
  // about 2.12, on both axes.
  const double ex = halfWidth * abs(basis00) + halfHeight * abs(basis01);
  const double ey = halfWidth * abs(basis10) + halfHeight * abs(basis11);
  aabb.set(x - ex, x + ex, y - ey, y + ey);
}

void ShapeRect::syncCCD(double, double, double, double r00, double r01, double r10, double r11, double nextBodyX,
                        double nextBodyY, double, double nr00, double nr01, double nr10, double nr11) {
  const double ex = halfWidth * abs(r00) + halfHeight * abs(r01);
  const double ey = halfWidth * abs(r10) + halfHeight * abs(r11);
  // The next centre is the next body position plus the local offset turned by the next rotation;
  // the box then joins the extents at both poses.
  const double nx = (nextBodyX + xLocal * nr00) + yLocal * nr01;
  const double ny = (nextBodyY + xLocal * nr10) + yLocal * nr11;
  const double nex = halfWidth * abs(nr00) + halfHeight * abs(nr01);
  const double ney = halfWidth * abs(nr10) + halfHeight * abs(nr11);
  aabb.set(min(x - ex, nx - nex), max(x + ex, nx + nex), min(y - ey, ny - ney), max(y + ey, ny + ney));
  setNextBasis(nr00, nr01, nr10, nr11);
}

Shape::GJKVertex& ShapeRect::getSupportingVertexImpl(double dx, double dy, GJKVertex& out) const {
  return rectCorner(x, y, halfWidth, halfHeight, basis00, basis01, basis10, basis11, dx, dy, out);
}

Shape::GJKVertex& ShapeRect::getSupportingVertexForCCDImpl(double dx, double dy, GJKVertex& out) const {
  // The centre comes from the sweep, which syncCCD does not write, so the sweep's end must agree
  // with the next basis.
  return rectCorner(sweep.x2, sweep.y2, halfWidth, halfHeight, nbasis00, nbasis01, nbasis10, nbasis11, dx, dy, out);
}

std::unique_ptr<Shape> ShapeRect::clone() const {
  auto c = std::make_unique<ShapeRect>(width, height, 1);
  copyData(*c);
  return c;
}

}  // namespace physics::collision::shape
