#pragma once
// A value kept inside a closed interval [min, max]. With min above max the
// test against min wins for values at or below min.
#include <string_view>

namespace vavuzav::common::geom {

class ClosedInterval {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.ClosedInterval";

  explicit ClosedInterval(double min = 0, double max = 0, double value = 0) noexcept : min_(min), max_(max) {
    set(value);
  }

  double value() const noexcept { return value_; }
  double min() const noexcept { return min_; }
  double max() const noexcept { return max_; }

  void set(double v) noexcept {
    if (v <= min_)
      value_ = min_;
    else if (max_ <= v)
      value_ = max_;
    else
      value_ = v;
  }
  void add(double d) noexcept { set(value_ + d); }
  void subtract(double d) noexcept { set(value_ - d); }
  // The ratio is taken against max alone, also when min is not 0.
  void setRatio(double r) noexcept { set(max_ * r); }
  double getRatio() const noexcept { return value_ / max_; }
  void setMinimum(double m) noexcept {
    min_ = m;
    set(value_);
  }
  void setMaximum(double m) noexcept {
    max_ = m;
    set(value_);
  }
  bool isMinimum() const noexcept { return value_ == min_; }
  bool isMaximum() const noexcept { return value_ == max_; }

 private:
  double value_ = 0;
  double min_;
  double max_;
};

}  // namespace vavuzav::common::geom
