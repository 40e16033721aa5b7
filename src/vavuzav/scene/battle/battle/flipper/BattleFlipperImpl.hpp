#pragma once
// The flipper's guide shared by every battle: the guide with neither a
// guide line nor a guide point, built once at start-up.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/geom/Point2D.hpp"

namespace vavuzav::scene::battle::battle::flipper {

// A guide line from one point to another.
struct FlipperGuideLine {
  common::geom::Point2D from;
  common::geom::Point2D to;
  bool operator==(const FlipperGuideLine&) const = default;
};

struct FlipperGuide {
  lang::Option<FlipperGuideLine> guideLine;
  lang::Option<common::geom::Point2D> guidePoint;
  bool operator==(const FlipperGuide&) const = default;
};

struct BattleFlipperImpl {
  static constexpr std::string_view kTypeName = "vavuzav.scene.battle.battle.flipper.BattleFlipperImpl";
  // No guide line, no guide point.
  static const FlipperGuide& NONE() noexcept;
  static void initStatic();
};

}  // namespace vavuzav::scene::battle::battle::flipper
