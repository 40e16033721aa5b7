/*
 * Builds a daily mission from its two tables and tells how long it stays open. Creation reads the
 * rows, makes the mission and then adds its stages, in that order.
 */
#include "vavuzav/common/data/mission/daily/DailyMissionLogic.hpp"

#include <utility>

#include "vavuzav/common/data/mission/common/MissionRows.hpp"
#include "vavuzav/common/data/mission/common/MissionTables.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogicImpl.hpp"
#include "vavuzav/common/tools/DateUtil.hpp"
namespace vavuzav::common::data::mission::daily {

std::shared_ptr<DailyMissionLogic> DailyMissionLogic::create(
    lang::Int missionId, double progress, std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  auto rows = common::readMissionRows<common::DailyMissionTable, common::DailyMissionRewardTable, common::MissionValues,
                                      common::MissionRewardValues>(missionId, logicAssets);
  auto mission = std::make_shared<DailyMissionLogic>(missionId, std::move(rows.values), progress);
  // A stage takes a weak reference to its mission, so the stages are built after make_shared has
  // given the mission an owner, not in the constructor.
  mission->buildStages(rows.stages, missionNameTemplate);
  return mission;
}

DailyMissionLogic::DailyMissionLogic(lang::Int missionId, common::MissionValues values, double progress)
    : MissionLogicImpl(id::MissionIdKind::Daily{{missionId}}, "DailyMissionLogic", std::move(values), progress) {}

lang::Option<double> DailyMissionLogic::getRemainingTime(time::AppTime now) const {
  time::AppTime end = tools::DateUtil::getTomorrowStartDateTime(now);
  // The earlier end wins: at 22:00 the day start is 7 hours off (25,200,000 ms), but an enable end
  // at 23:00 leaves 3,600,000 ms.
  if (missionValues.enable_end_time.isSome() && missionValues.enable_end_time.get() < end) {
    end = missionValues.enable_end_time.get();
  }
  return lang::Some(end.ms() - now.ms());
}
}  // namespace vavuzav::common::data::mission::daily
