#pragma once
// The settings of the field gimmicks that need no master row, read from
// their object-type texts (ObjectTypeTools): animation-backed kinds take
// their layer or availability and their animation path; bumpers,
// slingshots, one-way walls and warp holes their availability (read
// first) and their start word or angle; dash panels fixed speeds and
// cool-downs. A text the codec cannot read fails with its error.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/yakumono/BlockParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/BreakableDecorationParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/BumperParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/DashPanelFixedParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/DashPanelRotatingParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/DashPanelSerialParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/DashPanelSmartParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/DecorationParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/OneWayWallParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/SlingshotParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/WarpHoleParameters.hpp"
#include "vavuzav/common/data/battle/yakumono/YuremonoParameters.hpp"

namespace vavuzav::common::data::quest::battle {

struct FieldGimmickTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.FieldGimmickTools";
  // The dash panels' speeds and cool-downs; a fixed panel's speed comes
  // from its angle.
  static constexpr double DASH_PANEL_VELOCITY = 30;
  static constexpr double DASH_PANEL_COOLDOWN = 60;
  static constexpr double DASH_PANEL_ROTATION_SPEED = 0.7;

  static data::battle::yakumono::YuremonoParameters resolveYuremono(std::string_view objectType);
  static data::battle::yakumono::DecorationParameters resolveDecoration(std::string_view objectType);
  static data::battle::yakumono::BreakableDecorationParameters resolveBreakableDecoration(std::string_view objectType);
  static data::battle::yakumono::BlockParameters resolveBlock(std::string_view objectType);
  static data::battle::yakumono::BumperParameters resolveBumper(std::string_view objectType);
  static data::battle::yakumono::SlingshotParameters resolveSlingshot(std::string_view objectType);
  static data::battle::yakumono::OneWayWallParameters resolveOneWayWall(std::string_view objectType);
  static data::battle::yakumono::WarpHoleParameters resolveWarpHole(std::string_view objectType);
  static data::battle::yakumono::DashPanelSmartParameters resolveDashPanelSmart(std::string_view objectType);
  static data::battle::yakumono::DashPanelSerialParameters resolveDashPanelSerial(std::string_view objectType);
  static data::battle::yakumono::DashPanelRotatingParameters resolveDashPanelRotating(std::string_view objectType);
  static data::battle::yakumono::DashPanelFixedParameters resolveDashPanelFixed(std::string_view objectType);
  // 40 at 0, 30 at 45 and 315, 20 for the other angles.
  static double dashPanelFixedVelocity(lang::Int angle);
};

}  // namespace vavuzav::common::data::quest::battle
