#pragma once
// Left (-1) or right (1): an integer that is its own sign. Values read from
// data may be anything, so inversed checks them.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::geom {

struct HorizontalDirection {
  static constexpr std::string_view kTypeName = "vavuzav.common.geom.HorizontalDirection";
  static const HorizontalDirection Left;
  static const HorizontalDirection Right;

  lang::Int value = 1;

  static lang::Int toSign(HorizontalDirection d) noexcept { return d.value; }
  // Raises ClientError 2386 for a value other than 1 and -1.
  static HorizontalDirection inversed(HorizontalDirection d);
  bool operator==(const HorizontalDirection&) const = default;
};
inline constexpr HorizontalDirection HorizontalDirection::Left{-1};
inline constexpr HorizontalDirection HorizontalDirection::Right{1};

}  // namespace vavuzav::common::geom
