/*
 * Declares a mission that adds only its identity and its source tables to MissionLogicImpl.
 */
#pragma once
// A mission of the event mission tables.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/mission/common/MissionLogicImpl.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::mission::event {

class EventMissionLogic final : public common::MissionLogicImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.event.EventMissionLogic";

  // The caller must hold the result while using its stages: a name not yet expanded cannot be once
  // the mission is gone.
  static std::shared_ptr<EventMissionLogic> create(lang::Int missionId, double progress,
                                                 std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
                                                 const master::runtime::ILogicAssetContainer& logicAssets);

  // Public because make_shared calls it; create adds the stages afterwards.
  EventMissionLogic(lang::Int missionId, common::MissionValues values, double progress);
};

}  // namespace vavuzav::common::data::mission::event
