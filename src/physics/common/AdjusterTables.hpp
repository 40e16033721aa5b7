#pragma once
// A flipper's reflection tables, for both engines. For sampled positions of
// the ball about the flipper's pivot, in polar form (r, theta) in the
// flipper's own axes, the tables give the direction a struck ball should
// leave in (degrees), how strongly its direction is pulled there (0 not at
// all, 1 fully), and the scale and offset of its speed along the contact
// normal; `interpolate` blends the four bilinearly at the ball's position
// (along r first, then along theta; nothing is extrapolated or wrapped).
//
// Rows are the r samples and columns the theta samples in every table. The
// owner writes the two ascending axes (`rAxis`, theta in [0, 2π) in
// `thetaAxis`) and the samples after construction; every list has its
// final length from construction on. A sample outside the grid is refused
// ("範囲外のサンプルは設定できません"), and so is an interpolation with an
// empty axis ("補間するには軸にサンプルが必要です"), never read out of
// bounds. The debug line gives the ball's distance as a fraction of
// `flipperLength`. `Math` gives the engine's sqrt and atan2; `Flipper` has
// the axes xAxisX, xAxisY, yAxisX, yAxisY.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "physics/common/AdjusterLog.hpp"
#include "physics/common/VelocityAdjustmentCoefficient.hpp"

namespace physics::common {

struct AdjusterValues {
  double targetAngle = 0;
  double angleAdjustmentCoefficient = 0;
  double velocityAdjustmentScale = 0;
  double velocityAdjustmentOffset = 0;
};

template <class Math>
class AdjusterTables {
 public:
  static constexpr double kPi = 3.141592653589793;

  explicit AdjusterTables(std::int32_t rDetails = 0, std::int32_t thetaDetails = 0)
      : rAxisDetails(rDetails < 0 ? 0 : rDetails),
        thetaAxisDetails(thetaDetails < 0 ? 0 : thetaDetails),
        rAxis(static_cast<std::size_t>(rAxisDetails), 0.0),
        thetaAxis(static_cast<std::size_t>(thetaAxisDetails), 0.0),
        targetAngles(rAxis.size(), std::vector<double>(thetaAxis.size(), 0.0)),
        angleAdjustmentCoefficients(rAxis.size(), std::vector<double>(thetaAxis.size(), 0.0)),
        velocityAdjustmentCoefficients(rAxis.size(), std::vector<VelocityAdjustmentCoefficient>(
                                                         thetaAxis.size(), VelocityAdjustmentCoefficient(1, 0))) {}

  void setTargetAngle(std::int32_t row, std::int32_t column, double degrees) {
    checkSample(row, column);
    targetAngles[index(row)][index(column)] = degrees;
  }
  void setAngleAdjustmentCoefficient(std::int32_t row, std::int32_t column, double value) {
    checkSample(row, column);
    angleAdjustmentCoefficients[index(row)][index(column)] = value;
  }
  void setVelocityAdjustmentCoefficient(std::int32_t row, std::int32_t column, double scale, double offset) {
    checkSample(row, column);
    velocityAdjustmentCoefficients[index(row)][index(column)].set(scale, offset);
  }

  // (dx, dy): the ball's position minus the position of the flipper's body.
  // Sets the four interpolated values (the angle in radians) and returns
  // them.
  template <class Flipper>
  AdjusterValues interpolate(double dx, double dy, const Flipper& flipper) {
    if (rAxis.empty() || thetaAxis.empty()) throw lang::TextError("補間するには軸にサンプルが必要です");
    const double r = Math::sqrt(dx * dx + dy * dy);
    const double u = flipper.xAxisX * dx + flipper.xAxisY * dy;
    const double w = flipper.yAxisX * dx + flipper.yAxisY * dy;
    double theta = Math::atan2(w, u);
    if (theta < 0) theta = theta + 2 * kPi;

    const Bracket rb = bracket(rAxis, r);
    const Bracket tb = bracket(thetaAxis, theta);
    interpolatedTargetAngle = blend(targetAngles, rb, tb) / 180 * kPi;
    interpolatedAngleAdjustmentCoefficient = blend(angleAdjustmentCoefficients, rb, tb);
    interpolatedVelocityAdjustmentScale =
        blendBy(rb, tb, [](const VelocityAdjustmentCoefficient& c) { return c.scale; });
    interpolatedVelocityAdjustmentOffset =
        blendBy(rb, tb, [](const VelocityAdjustmentCoefficient& c) { return c.offset; });

    if (log != nullptr && log->wanted()) {
      const double rIndex = static_cast<double>(rb.lower) + rb.fraction;
      const double degrees = std::floor(interpolatedTargetAngle / kPi * 180 + 0.5);
      log->write("Asjust " + text(round2(r / flipperLength)) + "(" + text(round2(rIndex)) + ")\tangle=[" +
                 text(degrees) + ",\t" + text(round2(interpolatedAngleAdjustmentCoefficient)) +
                 "]\tvScale=" + text(round2(interpolatedVelocityAdjustmentScale)) +
                 "\tvOffset=" + text(round2(interpolatedVelocityAdjustmentOffset)) + "\t\t");
    }
    return {interpolatedTargetAngle, interpolatedAngleAdjustmentCoefficient, interpolatedVelocityAdjustmentScale,
            interpolatedVelocityAdjustmentOffset};
  }

  const std::int32_t rAxisDetails;
  const std::int32_t thetaAxisDetails;
  std::vector<double> rAxis;
  std::vector<double> thetaAxis;
  std::vector<std::vector<double>> targetAngles;
  std::vector<std::vector<double>> angleAdjustmentCoefficients;
  std::vector<std::vector<VelocityAdjustmentCoefficient>> velocityAdjustmentCoefficients;

  // The results of the latest interpolation; the angle in radians.
  double interpolatedTargetAngle = 0;
  double interpolatedAngleAdjustmentCoefficient = 0;
  double interpolatedVelocityAdjustmentScale = 0;
  double interpolatedVelocityAdjustmentOffset = 0;

  // Where the debug line goes; none writes no line. Not owned.
  AdjusterLog* log = nullptr;
  // The length the line's distance is measured in.
  double flipperLength = 1;

 private:
  // Where a value falls on an ascending axis: the two samples around it and
  // the fraction of the way from the lower to the upper one. Outside the
  // axis the nearest end sample stands alone.
  struct Bracket {
    std::size_t lower = 0;
    std::size_t upper = 0;
    double fraction = 0;
  };

  static std::size_t index(std::int32_t i) noexcept { return static_cast<std::size_t>(i); }

  void checkSample(std::int32_t row, std::int32_t column) const {
    if (row < 0 || row >= rAxisDetails || column < 0 || column >= thetaAxisDetails) {
      throw lang::TextError("範囲外のサンプルは設定できません");
    }
  }

  static Bracket bracket(const std::vector<double>& axis, double v) {
    const std::size_t n = axis.size();
    // A NaN position spreads into every interpolated value.
    if (std::isnan(v)) return {0, 0, v};
    if (v <= axis[0]) return {};
    if (v >= axis[n - 1]) return {n - 1, n - 1, 0};
    std::size_t k = 1;
    while (k < n - 1 && !(axis[k] >= v)) ++k;
    return {k - 1, k, (v - axis[k - 1]) / (axis[k] - axis[k - 1])};
  }

  static double blend(const std::vector<std::vector<double>>& t, const Bracket& r, const Bracket& th) {
    const double a = t[r.lower][th.lower] + (t[r.upper][th.lower] - t[r.lower][th.lower]) * r.fraction;
    const double b = t[r.lower][th.upper] + (t[r.upper][th.upper] - t[r.lower][th.upper]) * r.fraction;
    return a + (b - a) * th.fraction;
  }

  template <class Get>
  double blendBy(const Bracket& r, const Bracket& th, Get get) const {
    const auto& t = velocityAdjustmentCoefficients;
    const double ll = get(t[r.lower][th.lower]);
    const double ul = get(t[r.upper][th.lower]);
    const double lu = get(t[r.lower][th.upper]);
    const double uu = get(t[r.upper][th.upper]);
    const double a = ll + (ul - ll) * r.fraction;
    const double b = lu + (uu - lu) * r.fraction;
    return a + (b - a) * th.fraction;
  }

  // To two decimals, halves toward +infinity.
  static double round2(double v) { return std::floor(v * 100 + 0.5) / 100; }
  static std::string text(double v) { return lang::numberToText(v); }
};

}  // namespace physics::common
