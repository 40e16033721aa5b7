#pragma once
// One segment of a custom tween curve in 1.0 units: its two anchors and its
// two control points normalised to the anchors' box, with the normalised
// curve prepared at construction (its 11 samples of x among the rest,
// PreparedBezier), so that an evaluation only solves.
//
// A segment whose anchors share their x has no width to normalise by: it
// answers its right anchor's y. One whose anchors share their y answers
// that y. Neither ever gives a NaN from the normalisation.
//
// Most segments are also direct: their answer for an x comes with the
// solver's sample interval found from x itself, by comparing x with the
// least x whose unitOf reaches each sample (unitOf never falls as x
// rises, the width being positive), so that the search runs alongside the
// normalising division; and the solver is known to answer 0 and 1 exactly
// where getYForX would give them without it. Their answers are getYForX's,
// bit for bit. The comparisons run on the order keys of the doubles
// (DoubleOrder), on the integer units.
#include <array>
#include <cstdint>
#include <span>

#include "velmiro/bezier/CubicBezier.hpp"
#include "velmiro/bezier/PreparedBezier.hpp"

namespace velmiro::animation::parts {

class SegmentRecord {
 public:
  SegmentRecord(double leftX, double leftY, double ctrl1X, double ctrl1Y, double ctrl2X, double ctrl2Y, double rightX,
                double rightY) noexcept;

  // Neither x nor the result is clamped.
  double getYForX(double x) const noexcept { return getYForUnit(unitOf(x)); }
  // inverseLerp(x, leftX, rightX), with the width kept: what getYForX
  // normalises x to.
  double unitOf(double x) const noexcept { return (x - leftX) / width_; }
  // getYForX of the x whose unitOf is u; on a flat segment u is not used.
  double getYForUnit(double u) const noexcept {
    if (flat_) return rightY;
    double v;
    if (u == 0.0) {
      v = 0.0;
    } else if (u == 1.0) {
      v = 1.0;
    } else {
      v = curve.yAt(curve.tForX(u));
    }
    return lerp(v, leftY, rightY);
  }

  // Direct segments only: the sample interval for x, then getYForX(x) from
  // it and unitOf(x).
  bool direct() const noexcept { return direct_; }
  // The interval of an x given by its DoubleOrder key, 0 for a NaN x (a
  // NaN is above no threshold, and no key is below 0).
  int intervalOfKey(std::uint64_t key) const noexcept {
    const auto notAbove = [&](int k) { return static_cast<int>(thresholdKeys_[k] <= key); };
    static_assert(kThresholds == 9);
    return ((notAbove(0) + notAbove(1)) + (notAbove(2) + notAbove(3))) +
           ((notAbove(4) + notAbove(5)) + (notAbove(6) + notAbove(7))) + notAbove(8);
  }
  // The same interval from x itself: the count of the thresholds not above
  // x, as doubles (a NaN x is above none of them, as intervalOfKey has it
  // for the key 0; -0 and +0 compare alike in both). Four paired
  // comparisons and one padded by a NaN take fewer instructions than
  // working out x's key and comparing nine keys.
  [[gnu::always_inline]] int intervalOf(double x) const noexcept {
    return velmiro::bezier::PreparedBezier::countNotAbove(thresholds_.data(), x);
  }
  // The least x whose unitOf is not below sample k, for k = 1 to 9 (at
  // k - 1): where intervalOf rises.
  std::span<const double, 9> intervalThresholds() const noexcept {
    return std::span<const double, 9>(thresholds_.data(), kThresholds);
  }
  // Always inlined: left to itself the compiler calls it out of line, and
  // the caller's next ratio then waits behind the call.
  [[gnu::always_inline]] double getYForUnitInInterval(double u, int interval) const noexcept {
    return lerp(curve.yAt(curve.tForXInInterval(u, interval)), leftY, rightY);
  }

  static double lerp(double ratio, double a, double b) noexcept { return a * (1.0 - ratio) + b * ratio; }
  static double inverseLerp(double value, double a, double b) noexcept { return (value - a) / (b - a); }

  const velmiro::bezier::CubicBezier::Samples& sampleValues() const noexcept { return curve.samples(); }
  double width() const noexcept { return width_; }

  double leftX;
  double leftY;
  double rightX;
  double rightY;
  double ctrl1X = 0;
  double ctrl1Y = 0;
  double ctrl2X = 0;
  double ctrl2Y = 0;
  // The normalised curve: samples of x from ctrl1X and ctrl2X, and the
  // coefficients of both coordinates.
  velmiro::bezier::PreparedBezier curve;

 private:
  double width_ = 0;
  // The anchors share their x or their y: the answer is rightY everywhere.
  bool flat_ = false;
  bool direct_ = false;
  static constexpr int kThresholds = velmiro::bezier::CubicBezier::kSplineTableSize - 2;
  // thresholdKeys_[k - 1]: the DoubleOrder key of the least x whose unitOf
  // is not below sample k (k = 1 to 9).
  std::array<std::uint64_t, kThresholds> thresholdKeys_{};
  // The same least x's as doubles, padded by a NaN (which is above no x),
  // 16-byte aligned for paired comparisons.
  alignas(16) std::array<double, kThresholds + 1> thresholds_{};
  void prepareDirect() noexcept;
};

}  // namespace velmiro::animation::parts
