#pragma once
// The centre of a battle zone's bounds, taken once at construction (later
// changes of the bounds do not move it) and not floored. It answers and
// fails as any custom position does. Only the zone's bounds are read of
// it, so it is made from them.
#include <string_view>

#include "vavuzav/battle/action/dsl/ActionCustomPosition.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"

namespace vavuzav::battle::action::dsl {

class SpecialPointZoneBoundsCC final : public ActionCustomPosition {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.battle.action.dsl.SpecialPointZoneBoundsCC";

  explicit SpecialPointZoneBoundsCC(const common::geom::Rectangle& bounds) {
    x = bounds.left() + bounds.width / 2;
    y = bounds.top() + bounds.height / 2;
  }
};

}  // namespace vavuzav::battle::action::dsl
