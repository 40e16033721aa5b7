#pragma once
// Small numeric helpers of the game rules: rounding to a step, how far a
// value sticks out of a range, distances through the battle square root,
// angle normalisation.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/geom/Point2D.hpp"
#include "vavuzav/common/geom/Point3D.hpp"
#include "vavuzav/common/geom/Point4D.hpp"

namespace vavuzav::common::math {

class MathExtended final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.math.MathExtended";

  // value when step is 0; otherwise round(value / step) * step, halves
  // going toward +infinity (-2.5 gives -2).
  static double roundNearest(double value, double step) noexcept;
  // Negative below 0 (the value itself), positive above limit (value -
  // limit), 0 inside [0, limit].
  static double protrusion(double value, double limit) noexcept;
  static double distance(double x1, double y1, double x2, double y2) noexcept;
  static double distance3D(double x1, double y1, double z1, double x2, double y2, double z2) noexcept;
  static double distance4D(double a1, double a2, double a3, double a4, double b1, double b2, double b3,
                           double b4) noexcept;
  // The same distances between points, summed in component order.
  static double pointDistance(const geom::Point2D& p, const geom::Point2D& q) noexcept {
    return distance(p.x, p.y, q.x, q.y);
  }
  static double pointDistance3D(const geom::Point3D& a, const geom::Point3D& b) noexcept {
    return distance3D(a.x, a.y, a.z, b.x, b.y, b.z);
  }
  static double pointDistance4D(const geom::Point4D& a, const geom::Point4D& b) noexcept {
    return distance4D(a.w, a.x, a.y, a.z, b.w, b.x, b.y, b.z);
  }
  // Into [-pi, pi) up to the tolerance.
  static double normalizeAngle(double a) noexcept;
  static lang::Int maxInt(lang::Int a, lang::Int b) noexcept { return a < b ? b : a; }
  static lang::Int minInt(lang::Int a, lang::Int b) noexcept { return b < a ? b : a; }
  static double degreesToRadians(double d) noexcept { return d * 0.017453292519943295; }
};

}  // namespace vavuzav::common::math
