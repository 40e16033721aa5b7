/*
 * Models a flipper's bat as a core shape over a range of angles, widened by a tip rounding. Both
 * synchronisations settle the recorded turn in the sweep first, then derive the edge directions
 * and normals from it, and last measure the box through the support function. That order matters,
 * since each stage reads the fields the one before it wrote.
 */
#include "gacha_physics/collision/shape/ShapeFlipper.hpp"

#include <numbers>

#include "gacha_physics/dynamics/Body.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace gacha_physics::collision::shape {

namespace {

using MathCompat = ::vavuzav::common::math::MathCompat;

constexpr double kRangeTolerance = 0.00001;

// Called from the base-class initialiser, so a bad size throws before any member is set. The
// checks also keep the core longer than its radius when the rounding is not negative, which the
// square root in updateShapeData relies on.
double checkedLocalAngle(double rootRadius, double round, double len, double localAngle) {
  // Written so that NaN is refused too.
  if (!(rootRadius > round)) throw lang::TextError("先端の丸め半径は根元の半径より小さくなければなりません");
  if (!(rootRadius > 0)) throw lang::TextError("半径は正の値でなければなりません");
  if (!(len > rootRadius)) throw lang::TextError("半径は長さより小さくなければなりません");
  return localAngle;
}

}  // namespace

ShapeFlipper::ShapeFlipper(double rootRadius, double round, double len, vavuzav::Flipper* owner, double al,
                           double density)
    : Shape(0, 0, checkedLocalAngle(rootRadius, round, len, al)), flipper(owner), lowerAngle(al), upperAngle(al) {
  roundRadius = round;
  // Shortens the core so that the rounding can be added back around it: root 10, rounding 5 and
  // length 60 give a core length of 60 * 10 / 15 = 40 and a core radius of 5.
  length = len * rootRadius / (rootRadius + round);
  radius = rootRadius - round;
  useCCD = true;
  type = ShapeType::Flipper;
  mass = radius * radius * std::numbers::pi * density;
  inertia = mass * radius * radius / 2;
  friction = 0.4;
  restitution = 0.6;
  // The recorded turn starts at the local angle, so that until the first
  // swept synchronisation the outline points where the bat does (a right
  // flipper's local angle is a half-turn).
  sweep.a1 = al;
  sweep.a2 = al;
}

void ShapeFlipper::updateShapeData(double t, double s) {
  double a = sweep.a1 + t * (sweep.a2 - sweep.a1);
  double b = sweep.a1 + s * (sweep.a2 - sweep.a1);
  // The turn may run towards smaller angles, but the support function needs the lower fields to
  // hold the smaller angle.
  if (a > b) {
    const double swap = a;
    a = b;
    b = swap;
  }
  lowerDirectionX = MathCompat::cos(a);
  lowerDirectionY = MathCompat::sin(a);
  upperDirectionX = MathCompat::cos(b);
  upperDirectionY = MathCompat::sin(b);
  // Finds where the tangent from a tip point touches the root circle. With radius 3, length 5 and
  // direction (1, 0), q is 0.36, k is 4/3 and m is 1.8, so the lower normal is (1.8, -2.4), which
  // has length 3 and is perpendicular to the edge running to (5, 0).
  const double q = radius * radius / (length * length);
  const double k = MathCompat::sqrt(1 / q - 1);
  const double m = q * length;
  lowerNormalX = m * (lowerDirectionX + k * lowerDirectionY);
  lowerNormalY = m * (lowerDirectionY - k * lowerDirectionX);
  upperNormalX = m * (upperDirectionX - k * upperDirectionY);
  upperNormalY = m * (upperDirectionY + k * upperDirectionX);
}

ShapeFlipper::GJKVertex& ShapeFlipper::getSupportingVertex(double dx, double dy, GJKVertex& out) const noexcept {
  // Positive when the vector lies on the side of larger angles from d.
  auto side = [dx, dy](double vx, double vy) { return dx * vy - dy * vx; };
  const double lowerDirection = side(lowerDirectionX, lowerDirectionY);
  const double upperDirection = side(upperDirectionX, upperDirectionY);
  // The lower tip is farthest while d lies between the lower edge's normal and the lower
  // direction; the next branch mirrors this for the upper tip.
  if (side(lowerNormalX, lowerNormalY) <= 0 && lowerDirection >= 0) {
    out.x = x + length * lowerDirectionX;
    out.y = y + length * lowerDirectionY;
  } else if (upperDirection <= 0 && side(upperNormalX, upperNormalY) >= 0) {
    out.x = x + length * upperDirectionX;
    out.y = y + length * upperDirectionY;
  } else {
    // Between the two directions the tip arc is farthest, elsewhere the root circle. A zero d has
    // already been taken by the first branch, so norm is not zero here.
    const double reach = lowerDirection < 0 && upperDirection > 0 ? length : radius;
    const double norm = MathCompat::sqrt(dx * dx + dy * dy);
    out.x = x + reach * dx / norm;
    out.y = y + reach * dy / norm;
  }
  return out;
}

void ShapeFlipper::setBox() {
  // All four queries share tmp, so each coordinate is read before the next query overwrites it.
  const double minX = getSupportingVertex(-1, 0, tmp).x;
  const double maxX = getSupportingVertex(1, 0, tmp).x;
  const double minY = getSupportingVertex(0, -1, tmp).y;
  const double maxY = getSupportingVertex(0, 1, tmp).y;
  aabb.set(minX - roundRadius, maxX + roundRadius, minY - roundRadius, maxY + roundRadius);
}

void ShapeFlipper::sync(double, double, double, double, double, double) {
  // Only the ends count, not the inside: with a range of 0.2 to 0.5, an angle of 0.5 keeps the
  // range and 0.35 collapses it.
  const bool offLower = angle < lowerAngle - kRangeTolerance || angle > lowerAngle + kRangeTolerance;
  const bool offUpper = angle < upperAngle - kRangeTolerance || angle > upperAngle + kRangeTolerance;
  if (offLower && offUpper) {
    lowerAngle = angle;
    upperAngle = angle;
    // The sweep has to collapse too, because updateShapeData takes its angles from there and not
    // from lowerAngle and upperAngle.
    sweep.a1 = angle;
    sweep.a2 = angle;
  }
  updateShapeData();
  setBox();
}

void ShapeFlipper::syncCCD(double, double, double a, double, double, double, double, double nbx, double nby,
                           double na, double nr00, double nr01, double nr10, double nr11) {
  // These two are put in order, while the sweep keeps a and na as given and so the sense of the
  // turn.
  lowerAngle = a < na ? a : na;
  upperAngle = a < na ? na : a;
  sweep.radius = radius;
  sweep.x1 = x;
  sweep.y1 = y;
  sweep.a1 = a;
  sweep.x2 = nbx + xLocal * nr00 + yLocal * nr01;
  sweep.y2 = nby + xLocal * nr10 + yLocal * nr11;
  sweep.a2 = na;
  // Only the position is pinned to the next one; the turn from a1 to a2 stays in the sweep.
  if (parent != nullptr && parent->type == dynamics::BodyType::Kinematic) {
    sweep.x1 = sweep.x2;
    sweep.y1 = sweep.y2;
  }
  updateShapeData();
  setBox();
}

std::unique_ptr<Shape> ShapeFlipper::clone() const {
  // Undoes the constructor's arithmetic: core radius 5, rounding 5 and core length 40 give back
  // root 10 and length 40 / 10 * 15 = 60.
  auto c = std::make_unique<ShapeFlipper>(radius + roundRadius, roundRadius,
                                          length / (radius + roundRadius) * (radius + 2 * roundRadius), flipper,
                                          angleLocal, 1);
  copyData(*c);
  return c;
}

}  // namespace gacha_physics::collision::shape
