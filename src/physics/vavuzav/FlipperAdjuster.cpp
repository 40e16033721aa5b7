#include "physics/vavuzav/FlipperAdjuster.hpp"

#include <cmath>
#include <string>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "physics/vavuzav/Flipper.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace physics::vavuzav {

namespace {

using MathFixed = ::vavuzav::common::math::MathFixed;

constexpr double kPi = 3.141592653589793;

// Where a value falls on an ascending axis: the two samples around it and
// the fraction of the way from the lower to the upper one. Outside the axis
// the nearest end sample stands alone; nothing is extrapolated.
struct Bracket {
  std::size_t lower = 0;
  std::size_t upper = 0;
  double fraction = 0;
};

Bracket bracket(const std::vector<double>& axis, double v) {
  const std::size_t n = axis.size();
  // A NaN position spreads into every interpolated value.
  if (std::isnan(v)) return {0, 0, v};
  if (v <= axis[0]) return {};
  if (v >= axis[n - 1]) return {n - 1, n - 1, 0};
  std::size_t k = 1;
  while (k < n - 1 && !(axis[k] >= v)) ++k;
  return {k - 1, k, (v - axis[k - 1]) / (axis[k] - axis[k - 1])};
}

// Along r first (both columns), then along theta.
double blend(const std::vector<std::vector<double>>& t, const Bracket& r, const Bracket& th) {
  const double a = t[r.lower][th.lower] + (t[r.upper][th.lower] - t[r.lower][th.lower]) * r.fraction;
  const double b = t[r.lower][th.upper] + (t[r.upper][th.upper] - t[r.lower][th.upper]) * r.fraction;
  return a + (b - a) * th.fraction;
}

template <class Get>
double blendBy(const std::vector<std::vector<VelocityAdjustmentCoefficient>>& t, const Bracket& r, const Bracket& th,
               Get get) {
  const double ll = get(t[r.lower][th.lower]);
  const double ul = get(t[r.upper][th.lower]);
  const double lu = get(t[r.lower][th.upper]);
  const double uu = get(t[r.upper][th.upper]);
  const double a = ll + (ul - ll) * r.fraction;
  const double b = lu + (uu - lu) * r.fraction;
  return a + (b - a) * th.fraction;
}

// To two decimals, halves toward +infinity.
double round2(double v) { return std::floor(v * 100 + 0.5) / 100; }

std::string text(double v) { return lang::numberToText(v); }

}  // namespace

FlipperAdjuster::FlipperAdjuster(std::int32_t rDetails, std::int32_t thetaDetails)
    : rAxisDetails(rDetails < 0 ? 0 : rDetails),
      thetaAxisDetails(thetaDetails < 0 ? 0 : thetaDetails),
      rAxis(static_cast<std::size_t>(rAxisDetails), 0.0),
      thetaAxis(static_cast<std::size_t>(thetaAxisDetails), 0.0),
      targetAngles(rAxis.size(), std::vector<double>(thetaAxis.size(), 0.0)),
      angleAdjustmentCoefficients(rAxis.size(), std::vector<double>(thetaAxis.size(), 0.0)),
      velocityAdjustmentCoefficients(rAxis.size(), std::vector<VelocityAdjustmentCoefficient>(
                                                       thetaAxis.size(), VelocityAdjustmentCoefficient(1, 0))) {}

namespace {
void checkSample(std::int32_t row, std::int32_t column, std::int32_t rows, std::int32_t columns) {
  if (row < 0 || row >= rows || column < 0 || column >= columns) {
    throw lang::TextError("範囲外のサンプルは設定できません");
  }
}
}  // namespace

void FlipperAdjuster::setTargetAngle(std::int32_t row, std::int32_t column, double degrees) {
  checkSample(row, column, rAxisDetails, thetaAxisDetails);
  targetAngles[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = degrees;
}

void FlipperAdjuster::setAngleAdjustmentCoefficient(std::int32_t row, std::int32_t column, double value) {
  checkSample(row, column, rAxisDetails, thetaAxisDetails);
  angleAdjustmentCoefficients[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = value;
}

void FlipperAdjuster::setVelocityAdjustmentCoefficient(std::int32_t row, std::int32_t column, double scale,
                                                       double offset) {
  checkSample(row, column, rAxisDetails, thetaAxisDetails);
  velocityAdjustmentCoefficients[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].set(scale, offset);
}

FlipperAdjustment FlipperAdjuster::interpolateData(double dx, double dy, const Flipper& flipper) {
  if (rAxis.empty() || thetaAxis.empty()) throw lang::TextError("補間するには軸にサンプルが必要です");
  const double r = MathFixed::sqrt(dx * dx + dy * dy);
  const double u = flipper.xAxisX * dx + flipper.xAxisY * dy;
  const double w = flipper.yAxisX * dx + flipper.yAxisY * dy;
  double theta = MathFixed::atan2(w, u);
  if (theta < 0) theta = theta + 2 * kPi;

  const Bracket rb = bracket(rAxis, r);
  const Bracket tb = bracket(thetaAxis, theta);
  interpolatedTargetAngle = blend(targetAngles, rb, tb) / 180 * kPi;
  interpolatedAngleAdjustmentCoefficient = blend(angleAdjustmentCoefficients, rb, tb);
  interpolatedVelocityAdjustmentScale =
      blendBy(velocityAdjustmentCoefficients, rb, tb, [](const VelocityAdjustmentCoefficient& c) { return c.scale; });
  interpolatedVelocityAdjustmentOffset =
      blendBy(velocityAdjustmentCoefficients, rb, tb, [](const VelocityAdjustmentCoefficient& c) { return c.offset; });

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

}  // namespace physics::vavuzav
