#pragma once
// An index of a part's resource (an image, a movie clip or a graphic) in its list. Made from the integer unchanged;
// nothing is checked.
#include <compare>
#include <string_view>

#include "lang/Int.hpp"

namespace velmiro::animation::parts {

struct PartsResourceIndex {
  static constexpr std::string_view kTypeName = "velmiro.animation.parts.PartsResourceIndex";
  static constexpr PartsResourceIndex _new(lang::Int value) noexcept { return PartsResourceIndex{value}; }
  lang::Int value = 0;
  auto operator<=>(const PartsResourceIndex&) const = default;
};

}  // namespace velmiro::animation::parts
