#pragma once
// A mission of the daily mission tables.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/mission/common/MissionLogicImpl.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::mission::daily {

class DailyMissionLogic final : public common::MissionLogicImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.daily.DailyMissionLogic";

  static std::shared_ptr<DailyMissionLogic> create(lang::Int missionId, double progress,
                                                 std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
                                                 const master::runtime::ILogicAssetContainer& logicAssets);

  DailyMissionLogic(lang::Int missionId, common::MissionValues values, double progress);
  // Until the next game day starts (05:00 server-zone time), or the enable
  // end when it comes earlier; never clamped, so a past end is negative.
  lang::Option<double> getRemainingTime(time::AppTime now) const override;
};

}  // namespace vavuzav::common::data::mission::daily
