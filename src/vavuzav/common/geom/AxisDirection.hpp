#pragma once
// A direction along an axis: an integer that is its own sign. Values read
// from data may be anything, so inversed checks them.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::geom {

struct AxisDirection {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.AxisDirection";
  static const AxisDirection Positive;
  static const AxisDirection Negative;

  lang::Int value = 1;

  static lang::Int toSign(AxisDirection d) noexcept { return d.value; }
  // Raises ClientError 2385 for a value other than 1 and -1.
  static AxisDirection inversed(AxisDirection d);
  bool operator==(const AxisDirection&) const = default;
};
inline constexpr AxisDirection AxisDirection::Positive{1};
inline constexpr AxisDirection AxisDirection::Negative{-1};

}  // namespace vavuzav::common::geom
