#pragma once
// An index into the layout's graphics list. Made from the integer unchanged; nothing is checked.
#include <compare>
#include <string_view>

#include "lang/Int.hpp"

namespace velmiro::animation::parts {

struct PartGraphicsId {
  static constexpr std::string_view kTypeName = "velmiro.animation.parts.PartGraphicsId";
  static constexpr PartGraphicsId _new(lang::Int value) noexcept { return PartGraphicsId{value}; }
  lang::Int value = 0;
  auto operator<=>(const PartGraphicsId&) const = default;
};

}  // namespace velmiro::animation::parts
