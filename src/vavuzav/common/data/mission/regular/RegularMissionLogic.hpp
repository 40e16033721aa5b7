/*
 * Gives the mission logic of the base class an identity of the regular kind. The class declares no
 * state of its own, only how such a mission is built.
 */
#pragma once
// A mission of the regular mission tables.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/mission/common/MissionLogicImpl.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::mission::regular {

class RegularMissionLogic final : public common::MissionLogicImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.regular.RegularMissionLogic";

  static std::shared_ptr<RegularMissionLogic> create(lang::Int missionId, double progress,
                                                 std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
                                                 const master::runtime::ILogicAssetContainer& logicAssets);

  // Public because std::make_shared in create has to reach it. It builds no stages, so code that
  // wants a complete mission goes through create.
  RegularMissionLogic(lang::Int missionId, common::MissionValues values, double progress);
};

}  // namespace vavuzav::common::data::mission::regular
