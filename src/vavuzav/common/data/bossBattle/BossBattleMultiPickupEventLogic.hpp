#pragma once
// A boss-battle multi pickup event over its row and its schedules (8601
// without either): its period (both ends inclusive at whole seconds; 2044
// on first use when the end lies before the start) and the schedules
// running at a time.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventScheduleLogic.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::bossBattle {

class BossBattleMultiPickupEventLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bossBattle.BossBattleMultiPickupEventLogic";

  BossBattleMultiPickupEventLogic(lang::Int id, const master::runtime::ILogicAssetContainer& logicAssets);

  const time::TimeRange& getPeriod() const;
  // By ascending schedule id, those whose own period holds the time.
  std::vector<BossBattleMultiPickupEventScheduleLogic> getWithinPeriodEventSchedules(time::AppTime time) const;

  const lang::Int id;
  const BossBattleMultiPickupEventValues values;
  // Every schedule, by ascending id.
  const std::vector<BossBattleMultiPickupEventScheduleLogic> schedules;

 private:
  mutable lang::Option<time::TimeRange> period_;
};

}  // namespace vavuzav::common::data::bossBattle
