#pragma once
// An index into the layout's image list. Made from the integer unchanged; nothing is checked.
#include <compare>
#include <string_view>

#include "lang/Int.hpp"

namespace velmiro::animation::parts {

struct PartImageId {
  static constexpr std::string_view kTypeName = "velmiro.animation.parts.PartImageId";
  static constexpr PartImageId _new(lang::Int value) noexcept { return PartImageId{value}; }
  lang::Int value = 0;
  auto operator<=>(const PartImageId&) const = default;
};

}  // namespace velmiro::animation::parts
