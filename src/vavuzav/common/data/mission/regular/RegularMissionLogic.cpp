/*
 * Builds a regular mission in two steps: the master rows are read for the id and their values go
 * into a new mission object, then the stage rows are turned into its stages. A mission made
 * through the constructor alone has skipped that second step.
 */
#include "vavuzav/common/data/mission/regular/RegularMissionLogic.hpp"

#include <utility>

#include "vavuzav/common/data/mission/common/MissionRows.hpp"
#include "vavuzav/common/data/mission/common/MissionTables.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogicImpl.hpp"
namespace vavuzav::common::data::mission::regular {

std::shared_ptr<RegularMissionLogic> RegularMissionLogic::create(
    lang::Int missionId, double progress, std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  auto rows = common::readMissionRows<common::RegularMissionTable, common::RegularMissionRewardTable, common::MissionValues,
                                      common::MissionRewardValues>(missionId, logicAssets);
  // Only rows.values is moved from here; rows.stages is left intact because buildStages still
  // reads it on the next line.
  auto mission = std::make_shared<RegularMissionLogic>(missionId, std::move(rows.values), progress);
  mission->buildStages(rows.stages, missionNameTemplate);
  return mission;
}

RegularMissionLogic::RegularMissionLogic(lang::Int missionId, common::MissionValues values, double progress)
    : MissionLogicImpl(id::MissionIdKind::Regular{{missionId}}, "RegularMissionLogic", std::move(values), progress) {}
}  // namespace vavuzav::common::data::mission::regular
