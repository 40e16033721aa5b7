/*
 * Turns a range of angles into the directions and tangent points that describe a swept flipper,
 * then answers support queries and builds the box from them. Both synchronisations first settle
 * the range, then call interpolateShapeAngle, then setBox; that order matters because setBox reads
 * the directions just written. The directions come from sweep.a1 and sweep.a2, while lowerAngle
 * and upperAngle serve the test in sync for whether the range still applies.
 */
#include "physics/collision/shape/ShapeFlipper.hpp"

#include <bit>
#include <cstdint>
#include <numbers>

#include "lang/TextError.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::collision::shape {

namespace {

using MathFixed = ::vavuzav::common::math::MathFixed;

// Called while the base class is being initialised, so a bad size throws before any member of this
// class is set. Equal radii, such as the zero defaults, already fail the first test.
double checkedLocalAngle(double rootRadius, double roundRadius, double length, double localAngle) {
  if (rootRadius <= roundRadius) throw lang::TextError("先端の丸め半径は根元の半径より小さくなければなりません");
  if (rootRadius <= 0) throw lang::TextError("半径は正の値でなければなりません");
  if (length <= rootRadius) throw lang::TextError("半径は長さより小さくなければなりません");
  return localAngle;
}

}  // namespace

ShapeFlipper::ShapeFlipper(double rootRadius, double round, double len, vavuzav::Flipper* owner,
                           double localAngle, double density)
    : Shape(0, 0, checkedLocalAngle(rootRadius, round, len, localAngle)),
      flipper(owner),
      lowerAngle(localAngle),
      upperAngle(localAngle) {
  type = ShapeType::Flipper;
  roundRadius = round;
  // The sizes kept are those of the core without its rounding, so they differ from the arguments.
  // Root radius 10, round radius 5 and length 60 give length 60 * 10 / 15 = 40 and radius 5.
  length = len * (rootRadius / (rootRadius + round));
  radius = rootRadius - round;
  gjkRadius = round;
  useCCD = true;
  friction = 0.4;
  restitution = 0.6;
  mass = ((radius * radius) * std::numbers::pi) * density;
  inertia = ((mass * radius) * radius) / 2;
}

void ShapeFlipper::interpolateShapeAngle(double t1, double t2) {
  const double a1 = sweep.a1;
  const double a2 = sweep.a2;
  double lo = a1 + t1 * (a2 - a1);
  double hi = a1 + t2 * (a2 - a1);
  if (lo > hi) {
    lo = hi;
    hi = a1;
  }
  const util::TrigMemo::CosSin lower = trig_.of(lo);
  const util::TrigMemo::CosSin upper = trig_.of(hi);
  lowerDirectionX = lower.cos;
  lowerDirectionY = lower.sin;
  upperDirectionX = upper.cos;
  upperDirectionY = upper.sin;
  const Flank& f = flank();
  const double s = f.s;
  const double m = f.m;
  lowerNormalX = m * (lowerDirectionX + s * lowerDirectionY);
  lowerNormalY = m * (lowerDirectionY - s * lowerDirectionX);
  upperNormalX = m * (upperDirectionX - s * upperDirectionY);
  upperNormalY = m * (upperDirectionY + s * upperDirectionX);
}

const ShapeFlipper::Flank& ShapeFlipper::flank() {
  const auto r = std::bit_cast<std::uint64_t>(radius);
  const auto l = std::bit_cast<std::uint64_t>(length);
  // The bits of an empty record equal those of radius 0 and length 0, so the filled flag is needed
  // to tell it from a computed one.
  if (!flank_.filled || flank_.radiusBits != r || flank_.lengthBits != l) {
    const double k = (radius * radius) / (length * length);
    // s is the tangent of the angle between the tip direction and the direction to the tangent
    // point, and m is that point's distance along the tip direction. Radius 5 and length 40 give k
    // = 1/64, s = sqrt(63) and m = 0.625, which puts the point at 0.625 * 8 = 5, on the root
    // circle.
    flank_.s = MathFixed::sqrt(1 / k - 1);
    flank_.m = k * length;
    flank_.radiusBits = r;
    flank_.lengthBits = l;
    flank_.filled = true;
  }
  return flank_;
}

Shape::GJKVertex& ShapeFlipper::getSupportingVertexImpl(double dx, double dy, GJKVertex& out) const {
  // The cross products tell on which side of each stored direction (dx, dy) lies. Between the
  // lower tangent point and the lower tip direction the lower tip is furthest; the upper pair
  // mirrors this. With a range of 0 to 90 degrees, (1, 0) gives c1 = 0 and a negative c2, hence
  // the lower tip.
  const double c1 = dx * lowerDirectionY - dy * lowerDirectionX;
  const double c2 = dx * lowerNormalY - dy * lowerNormalX;
  if (c2 <= 0 && c1 >= 0) {
    out.x = x + lowerDirectionX * length;
    out.y = y + lowerDirectionY * length;
    return out;
  }
  const double c3 = dx * upperDirectionY - dy * upperDirectionX;
  const double c4 = dx * upperNormalY - dy * upperNormalX;
  if (c3 <= 0 && c4 >= 0) {
    out.x = x + upperDirectionX * length;
    out.y = y + upperDirectionY * length;
    return out;
  }
  // Strictly between the two tip directions the arc is furthest, elsewhere the root circle. When
  // both ends coincide, c1 equals c3 and the arc case cannot occur. The direction must not be
  // zero, as its length is a divisor.
  const double reach = c1 < 0 && c3 > 0 ? length : radius;
  const double q = reach / MathFixed::sqrt(dx * dx + dy * dy);
  out.x = x + dx * q;
  out.y = y + dy * q;
  return out;
}

Shape::GJKVertex& ShapeFlipper::getSupportingVertexForCCDImpl(double dx, double dy, GJKVertex& out) const {
  return getSupportingVertexImpl(dx, dy, out);
}

void ShapeFlipper::setBox() {
  // The support function along -x, +x, -y and +y with the products by 0
  // and 1 taken out: they are exact, and the zeros they leave in the side
  // tests change a sign of zero at most, which no comparison sees. The
  // quotient by the length of the unit direction is taken out too: that
  // length is the cut root of 1, which is 1, and dividing by 1 is exact.
  auto reach = [&](double c1, double c3) { return c1 < 0 && c3 > 0 ? length : radius; };
  // Keeps the same tests in the same order as getSupportingVertexImpl; a change to one has to be
  // made in the other, or the box stops matching the shape.
  auto side = [&](double c1, double c2, double c3, double c4, double atLower, double atUpper, double around) {
    if (c2 <= 0 && c1 >= 0) return atLower;
    if (c3 <= 0 && c4 >= 0) return atUpper;
    return around;
  };
  const double lowerTipX = x + lowerDirectionX * length;
  const double upperTipX = x + upperDirectionX * length;
  const double lowerTipY = y + lowerDirectionY * length;
  const double upperTipY = y + upperDirectionY * length;
  const double left = side(-lowerDirectionY, -lowerNormalY, -upperDirectionY, -upperNormalY, lowerTipX, upperTipX,
                           x + -reach(-lowerDirectionY, -upperDirectionY));
  const double right = side(lowerDirectionY, lowerNormalY, upperDirectionY, upperNormalY, lowerTipX, upperTipX,
                            x + reach(lowerDirectionY, upperDirectionY));
  const double lower = side(lowerDirectionX, lowerNormalX, upperDirectionX, upperNormalX, lowerTipY, upperTipY,
                            y + -reach(lowerDirectionX, upperDirectionX));
  const double upper = side(-lowerDirectionX, -lowerNormalX, -upperDirectionX, -upperNormalX, lowerTipY, upperTipY,
                            y + reach(-lowerDirectionX, -upperDirectionX));
  // The extremes found so far bound the core alone, so the rounding is added on each side.
  aabb.set(left - roundRadius, right + roundRadius, lower - roundRadius, upper + roundRadius);
}

void ShapeFlipper::sync(double, double, double, double, double, double) {
  // The range survives only if the angle is at one of its ends. With a range of 0 to 0.5, an angle
  // of 0.5 keeps it, while 0.2 is off both ends and collapses the range and the sweep to 0.2.
  const bool offLower = angle < lowerAngle - kRangeTolerance || angle > lowerAngle + kRangeTolerance;
  const bool offUpper = angle < upperAngle - kRangeTolerance || angle > upperAngle + kRangeTolerance;
  if (offLower && offUpper) {
    lowerAngle = angle;
    upperAngle = angle;
    sweep.a1 = angle;
    sweep.a2 = angle;
  }
  interpolateShapeAngle(0, 1);
  setBox();
}

void ShapeFlipper::syncCCD(double, double, double currentAngle, double, double, double, double, double, double,
                           double nextAngle, double, double, double, double) {
  lowerAngle = currentAngle < nextAngle ? currentAngle : nextAngle;
  upperAngle = currentAngle < nextAngle ? nextAngle : currentAngle;
  // Reads the turn from the sweep, not from the angles passed in, so the sweep must already hold
  // the coming step.
  interpolateShapeAngle(0, 1);
  setBox();
}

std::unique_ptr<Shape> ShapeFlipper::clone() const {
  // Undoes the constructor's reduction: stored radius 5, round radius 5 and length 40 give back
  // root radius 10 and length 40 / 10 * 15 = 60. Passing the stored sizes directly would shrink
  // the copy.
  auto c = std::make_unique<ShapeFlipper>(radius + roundRadius, roundRadius,
                                          (length / (radius + roundRadius)) * (radius + roundRadius * 2), flipper,
                                          angleLocal, 1);
  copyData(*c);
  return c;
}

}  // namespace physics::collision::shape
