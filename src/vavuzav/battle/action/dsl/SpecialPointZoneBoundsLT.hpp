#pragma once
// The left-top corner of a battle zone's bounds (the smallest x and y),
// taken once at construction. It answers and fails as any custom position
// does. Only the zone's bounds are read of it, so it is made from them.
#include <string_view>

#include "vavuzav/battle/action/dsl/ActionCustomPosition.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"

namespace vavuzav::battle::action::dsl {

class SpecialPointZoneBoundsLT final : public ActionCustomPosition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.battle.action.dsl.SpecialPointZoneBoundsLT";

  explicit SpecialPointZoneBoundsLT(const common::geom::Rectangle& bounds) {
    x = bounds.left();
    y = bounds.top();
  }
};

}  // namespace vavuzav::battle::action::dsl
