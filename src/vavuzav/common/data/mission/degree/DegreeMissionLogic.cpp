/*
 * Builds a degree mission in two steps: the constructor takes the mission's row and progress, then
 * buildStages adds the stage rows.
 */
#include "vavuzav/common/data/mission/degree/DegreeMissionLogic.hpp"

#include <utility>

#include "vavuzav/common/data/mission/common/MissionRows.hpp"
#include "vavuzav/common/data/mission/common/MissionTables.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogicImpl.hpp"
namespace vavuzav::common::data::mission::degree {

std::shared_ptr<DegreeMissionLogic> DegreeMissionLogic::create(
    lang::Int missionId, double progress, std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  // Both tables are read before the mission exists, so an id missing from either one fails with
  // nothing half built.
  auto rows = common::readMissionRows<common::DegreeMissionTable, common::DegreeMissionRewardTable, common::MissionValues,
                                      common::MissionRewardValues>(missionId, logicAssets);
  // Only the mission's row is moved out of rows; the stage rows stay intact for the next step.
  auto mission = std::make_shared<DegreeMissionLogic>(missionId, std::move(rows.values), progress);
  mission->buildStages(rows.stages, missionNameTemplate);
  return mission;
}

DegreeMissionLogic::DegreeMissionLogic(lang::Int missionId, common::MissionValues values, double progress)
    : MissionLogicImpl(id::MissionIdKind::Degree{{missionId}}, "DegreeMissionLogic", std::move(values), progress) {}
}  // namespace vavuzav::common::data::mission::degree
