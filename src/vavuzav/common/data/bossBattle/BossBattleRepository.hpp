#pragma once
// The boss-battle pickup events: every one in table order, those running
// at a time and their running schedules, only while the boss-battle system
// is unlocked for the player; a new logic on every call.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventLogic.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventScheduleLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::bossBattle {

class BossBattleRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bossBattle.BossBattleRepository";

  BossBattleRepository(bool gameSystemBossBattleUnlock,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // 8601 for an id the table lacks.
  BossBattleMultiPickupEventLogic getMultiPickupEvent(lang::Int id) const;
  // Unlocked or not, in table order.
  std::vector<BossBattleMultiPickupEventLogic> getMultiPickupEvents() const;
  // None while locked.
  std::vector<BossBattleMultiPickupEventLogic> getMultiPickupEventsWithinPeriod(time::AppTime time) const;
  // Event by event in table order, each by ascending schedule id; a
  // schedule of an event not running is left out.
  std::vector<BossBattleMultiPickupEventScheduleLogic> getMultiPickupEventSchedulesWithinPeriod(
      time::AppTime time) const;
  static bool multiPickupEventWithInPeriod(time::AppTime time, const BossBattleMultiPickupEventLogic& event);
  static std::vector<lang::Int> getBossBattleStageNodeCompositeIds(
      const std::vector<BossBattleMultiPickupEventScheduleLogic>& schedules);

  const bool gameSystemBossBattleUnlock;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::bossBattle
