/*
 * Normalises a segment's control points to its anchors' box, prepares the curve from them, then
 * tries to make the segment direct. prepareDirect bisects over the ordered doubles for the least x
 * that reaches each inner sample; the segment stays usable through getYForX when it gives up.
 */
#include "velmiro/animation/parts/SegmentRecord.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "velmiro/animation/parts/DoubleOrder.hpp"

namespace velmiro::animation::parts {

SegmentRecord::SegmentRecord(double leftX, double leftY, double ctrl1X, double ctrl1Y, double ctrl2X, double ctrl2Y,
                             double rightX, double rightY) noexcept
    : leftX(leftX), leftY(leftY), rightX(rightX), rightY(rightY), width_(rightX - leftX) {
  // Equal anchors would make inverseLerp divide by zero, so a flat segment keeps its default
  // curve, which getYForUnit never reads.
  flat_ = rightX == leftX || rightY == leftY;
  if (flat_) return;
  this->ctrl1X = inverseLerp(ctrl1X, leftX, rightX);
  this->ctrl1Y = inverseLerp(ctrl1Y, leftY, rightY);
  this->ctrl2X = inverseLerp(ctrl2X, leftX, rightX);
  this->ctrl2Y = inverseLerp(ctrl2Y, leftY, rightY);
  curve = velmiro::bezier::PreparedBezier(this->ctrl1X, this->ctrl1Y, this->ctrl2X, this->ctrl2Y);
  prepareDirect();
}

namespace {

// Doubles other than NaNs in their order, as unsigned integers: -infinity
// lowest, -0 just below +0, +infinity highest.
std::uint64_t orderOf(double v) noexcept {
  // Inverting a negative's bits makes larger magnitudes sort lower; setting the top bit puts
  // positives above them.
  const auto b = std::bit_cast<std::uint64_t>(v);
  return (b >> 63) != 0 ? ~b : b | (std::uint64_t{1} << 63);
}
double ofOrder(std::uint64_t o) noexcept {
  return std::bit_cast<double>((o >> 63) != 0 ? o & ~(std::uint64_t{1} << 63) : ~o);
}

}  // namespace

void SegmentRecord::prepareDirect() noexcept {
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (!(width_ > 0) || !std::isfinite(leftX) || !curve.rising()) return;
  // getYForX's own answers at 0 and 1 must be the solver's there.
  const auto solved = [this](double u) { return std::bit_cast<std::uint64_t>(curve.yAt(curve.tForX(u))); };
  // Compared as bits, since an answer of -0 would pass == yet differ from getYForUnit's +0.
  if (solved(0.0) != std::bit_cast<std::uint64_t>(0.0) || solved(-0.0) != std::bit_cast<std::uint64_t>(0.0) ||
      solved(1.0) != std::bit_cast<std::uint64_t>(1.0)) {
    return;
  }
  const auto& samples = curve.samples();
  for (int k = 1; k < velmiro::bezier::CubicBezier::kSplineTableSize - 1; ++k) {
    const double sample = samples[k];
    const auto reaches = [&](double x) { return sample <= unitOf(x); };
    std::uint64_t below = orderOf(-inf);
    std::uint64_t reached = orderOf(inf);
    // The halving needs below not to reach the sample and reached to reach it; a NaN sample fails
    // here.
    if (reaches(-inf) || !reaches(inf)) return;
    // Halving between the two: unitOf never falls as x rises.
    while (reached - below > 1) {
      const std::uint64_t mid = below + (reached - below) / 2;
      if (reaches(ofOrder(mid))) {
        reached = mid;
      } else {
        below = mid;
      }
    }
    thresholdKeys_[k - 1] = DoubleOrder::of(ofOrder(reached));
    thresholds_[k - 1] = ofOrder(reached);
  }
  // Left at 0, this slot would be counted by the paired comparisons for x from 0 up.
  thresholds_[kThresholds] = std::numeric_limits<double>::quiet_NaN();
  direct_ = true;
}

}  // namespace velmiro::animation::parts
