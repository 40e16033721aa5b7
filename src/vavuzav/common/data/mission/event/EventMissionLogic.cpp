/*
 * Makes an event mission out of the event tables' rows, tagging it with an Event identity; the
 * behaviour comes from MissionLogicImpl.
 */
#include "vavuzav/common/data/mission/event/EventMissionLogic.hpp"

#include <utility>

#include "vavuzav/common/data/mission/common/MissionRows.hpp"
#include "vavuzav/common/data/mission/common/MissionTables.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogicImpl.hpp"
namespace vavuzav::common::data::mission::event {

std::shared_ptr<EventMissionLogic> EventMissionLogic::create(
    lang::Int missionId, double progress, std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  // The table pair chosen here must match the Event identity set in the constructor, as nothing
  // compares the two.
  auto rows = common::readMissionRows<common::EventMissionTable, common::EventMissionRewardTable, common::MissionValues,
                                      common::MissionRewardValues>(missionId, logicAssets);
  auto mission = std::make_shared<EventMissionLogic>(missionId, std::move(rows.values), progress);
  // Needs the shared mission from the line above, because each stage refers back to it weakly.
  mission->buildStages(rows.stages, missionNameTemplate);
  return mission;
}

EventMissionLogic::EventMissionLogic(lang::Int missionId, common::MissionValues values, double progress)
    : MissionLogicImpl(id::MissionIdKind::Event{{missionId}}, "EventMissionLogic", std::move(values), progress) {}
}  // namespace vavuzav::common::data::mission::event
