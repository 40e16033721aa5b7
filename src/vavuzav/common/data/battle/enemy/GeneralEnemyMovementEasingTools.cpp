/*
 * Shapes a movement's progress with one of the numbered curves and blends two endpoints by the
 * result. lerp asks ease for the shaped progress; ease first settles exact endpoints for the kinds
 * that need it, then evaluates one formula. The two-part curves rescale each half of t to a full
 * run of a simpler curve and join near 0.5. Nothing is stored between calls, so the result depends
 * on the arguments alone.
 */
#include "vavuzav/common/data/battle/enemy/GeneralEnemyMovementEasingTools.hpp"

#include <limits>

#include "vavuzav/common/math/MathCompat.hpp"

namespace vavuzav::common::data::battle::enemy {

namespace {

using M = common::math::MathCompat;

constexpr double H = 1.5707963267948966;   // pi / 2
constexpr double P = 3.141592653589793;    // pi
constexpr double W = 6.283185307179586;    // 2 pi
// exp(L * x) equals 2^(10x), which lets the powers of two in the exponential and elastic kinds go
// through MathCompat's exp.
constexpr double L = 6.931471805599453;    // 10 ln 2
constexpr double Mx = 13.862943611198906;  // 20 ln 2

// The bounce core: four parabolas meeting at 1/2.75, 2/2.75 and 2.5/2.75.
double bounce(double u) noexcept {
  if (u < 0.36363636363636365) return 7.5625 * u * u;
  // Each later arc falls from 1 to its own low point and climbs back to 1, so the pieces join. At
  // u = 0.5, v is about -0.04545 and the result is 0.765625.
  if (u < 0.7272727272727273) {
    const double v = u - 0.5454545454545454;
    return 7.5625 * v * v + 0.75;
  }
  if (u < 0.9090909090909091) {
    const double v = u - 0.8181818181818182;
    return 7.5625 * v * v + 0.9375;
  }
  const double v = u - 0.9545454545454546;
  return 7.5625 * v * v + 0.984375;
}

// The elastic wave: period 0.3 over the scaled progress.
double wave(double u) noexcept { return M::sin((u * 0.001 - 0.000075) * W / 0.0003); }

// Kinds that give exactly 0 at t = 0 and 1 at t = 1 before their formula.
bool pinned(lang::Int kind) noexcept {
  // These formulas can miss their endpoints. Unpinned, kind 37 would start at about -0.000488 and
  // kind 23 at about 0.000488, so an enemy would not begin exactly at its start position.
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 23:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
      return true;
    default:
      return false;
  }
}

}  // namespace

double GeneralEnemyMovementEasingTools::ease(lang::Int kind, double t) noexcept {
  if (pinned(kind)) {
    if (t == 0) return 0;
    if (t == 1) return 1;
  }
  // Declared before the switch because a case label may not jump past an initialised local in the
  // same scope. Each branch assigns the ones it uses before reading them.
  double u = 0, v = 0, s = 0;
  switch (kind) {
    case 0:
      return t;
    // Sine.
    case 1:
      return 1 - M::cos(t * H);
    case 2:
      return M::sin(t * H);
    case 3:
      return -0.5 * (M::cos(P * t) - 1);
    case 4:
      return t < 0.5 ? 0.5 * M::sin(t * 2 * H) : -0.5 * M::cos((t * 2 - 1) * H) + 1;
    // Quadratic.
    case 5:
      return t * t;
    case 6:
      return (-t) * (t - 2);
    case 7:
      if (t < 0.5) return 2 * t * t;
      u = t - 1;
      return -2 * (u * u) + 1;
    case 8:
      if (t < 0.5) {
        u = t * 2;
        return -0.5 * u * (u - 2);
      }
      u = t * 2 - 1;
      return 0.5 * u * u + 0.5;
    // Cubic.
    case 9:
      return t * t * t;
    case 10:
      u = t - 1;
      return u * u * u + 1;
    case 11:
      u = t * 2;
      if (u < 1) return 0.5 * u * u * u;
      // v runs from -1 to 0 over the second half: t = 0.75 gives u = 1.5, v = -0.5 and 0.9375.
      v = u - 2;
      return 0.5 * (v * v * v + 2);
    case 12:
      // An odd power keeps the sign of u, so one formula serves both halves; t = 0.25 gives
      // 0.4375.
      u = t * 2 - 1;
      return 0.5 * (u * u * u + 1);
    // Quartic.
    case 13:
      s = t * t;
      return s * s;
    case 14:
      u = t - 1;
      s = u * u;
      return 1 - s * s;
    case 15:
      u = t * 2;
      if (u < 1) {
        s = u * u;
        return 0.5 * s * s;
      }
      v = u - 2;
      s = v * v;
      return -0.5 * (s * s - 2);
    case 16:
      u = t * 2 - 1;
      s = u * u;
      // An even power loses the sign of u, so the first half must subtract and the second add:
      // 0.46875 at t = 0.25, 0.53125 at t = 0.75.
      return t < 0.5 ? -0.5 * s * s + 0.5 : 0.5 * s * s + 0.5;
    // Quintic.
    case 17:
      s = t * t;
      return t * s * s;
    case 18:
      u = t - 1;
      s = u * u;
      return u * s * s + 1;
    case 19:
      u = t * 2;
      if (u < 1) {
        s = u * u;
        return 0.5 * u * s * s;
      }
      v = u - 2;
      s = v * v;
      return 0.5 * v * s * s + 1;
    case 20:
      u = t * 2 - 1;
      s = u * u;
      return 0.5 * (u * s * s + 1);
    // Exponential.
    case 21:
      // The formula alone would leave 2^-10 at t = 0. Only exactly 0 is caught, so the curve steps
      // up to about 0.00098 right after it.
      return t == 0 ? 0 : M::exp(L * (t - 1));
    case 22:
      return t == 1 ? 1 : 1 - M::exp(-L * t);
    case 23:
      u = t * 2;
      if (u < 1) return 0.5 * M::exp(L * (u - 1));
      return 0.5 * (2 - M::exp(-L * (u - 1)));
    case 24:
      if (t < 0.5) return 0.5 * (1 - M::exp(-Mx * t));
      // The halves end near 0.4995 and begin near 0.5005; the exact midpoint is answered here.
      if (t == 0.5) return 0.5;
      return 0.5 * (M::exp(Mx * (t - 1)) + 1);
    // Circular: outside the arcs' domains the guards answer, never a NaN root.
    case 25:
      if (t < -1 || t > 1) return 0;
      return 1 - M::sqrt(1 - t * t);
    case 26:
      if (t < 0 || t > 2) return 0;
      return M::sqrt(t * (2 - t));
    case 27:
      // Both arcs reach 0.5 at t = -0.5 and t = 1.5, so holding 0.5 beyond them causes no jump.
      if (t < -0.5 || t > 1.5) return 0.5;
      u = t * 2;
      if (u < 1) return -0.5 * (M::sqrt(1 - u * u) - 1);
      v = u - 2;
      return 0.5 * (M::sqrt(1 - v * v) + 1);
    case 28:
      if (t < 0) return 0;
      if (t > 1) return 1;
      u = t * 2 - 1;
      if (t < 0.5) return 0.5 * M::sqrt(1 - u * u);
      return -0.5 * (M::sqrt(1 - u * u) - 1 - 1);
    // Bounce.
    case 29:
      // Bounce-in is bounce-out turned around in both time and value: t = 0.5 gives 1 - 0.765625 =
      // 0.234375.
      return 1 - bounce(1 - t);
    case 30:
      return bounce(t);
    case 31:
      return t < 0.5 ? (1 - bounce(1 - t * 2)) * 0.5 : bounce(t * 2 - 1) * 0.5 + 0.5;
    case 32:
      return t < 0.5 ? 0.5 * bounce(t * 2) : 0.5 - 0.5 * bounce(1 - (t * 2 - 1)) + 0.5;
    // Back.
    case 33:
      // Dips below 0 before rising, about -0.0877 at t = 0.5, so lerp moves past its start value
      // on purpose of the curve's shape.
      return t * t * (2.70158 * t - 1.70158);
    case 34:
      u = t - 1;
      return u * u * (2.70158 * u + 1.70158) + 1;
    case 35:
      u = t * 2;
      if (u < 1) return 0.5 * (u * u * (3.5949095 * u - 2.5949095));
      v = u - 2;
      return 0.5 * (v * v * (3.5949095 * v + 2.5949095) + 2);
    case 36:
      u = t * 2 - 1;
      if (t < 0.5) return 0.5 * (u * u * (2.70158 * u + 1.70158) + 1);
      return 0.5 * u * u * (2.70158 * u - 1.70158) + 0.5;
    // Elastic.
    case 37:
      u = t - 1;
      return -(M::exp(L * u) * wave(u));
    case 38:
      return M::exp(-L * t) * wave(t) + 1;
    case 39:
      u = t * 2;
      v = u - 1;
      if (u < 1) return -0.5 * (M::exp(L * v) * wave(v));
      return M::exp(-L * v) * wave(v) * 0.5 + 1;
    case 40:
      if (t < 0.5) {
        u = t * 2;
        if (u == 0) return 0;
        return 0.5 * M::exp(-L * u) * wave(u) + 0.5;
      }
      // Kind 40 is not pinned and tests its own exact points. Without this one the formula below
      // would give about 0.499756 at the midpoint.
      if (t == 0.5) return 0.5;
      if (t == 1) return 1;
      v = t * 2 - 1 - 1;
      return -(0.5 * M::exp(L * v) * wave(v)) + 0.5;
    // Steps.
    case 41:
      // Still 0 at t = 0 and 1 right after it, whereas kind 42 holds 0 until t reaches 1.
      return t <= 0 ? 0 : 1;
    case 42:
      return t < 1 ? 0 : 1;
    case 43:
      return t < 0.5 ? 0 : 1;
    case 44:
      if (t <= 0) return 0;
      return t < 1 ? 0.5 : 1;
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

double GeneralEnemyMovementEasingTools::lerp(lang::Int kind, double t, double from, double to) noexcept {
  const double e = ease(kind, t);
  // Weighting both ends returns finite endpoints exactly at e = 0 and e = 1. An e outside 0..1
  // extrapolates: from 10, to 20 and e = -0.1 give 9. A NaN from an unknown kind passes through to
  // the result.
  return from * (1 - e) + to * e;
}

}  // namespace vavuzav::common::data::battle::enemy
