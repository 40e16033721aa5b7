/*
 * Joins a boss-battle pickup event's row with its schedules, both loaded in the constructor. Rows
 * are copied into the objects, so the asset container is needed only during construction. The
 * event's period is built on first use and kept, and the remaining time is measured from it.
 */
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventLogic.hpp"

#include <algorithm>

#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::bossBattle {

namespace {

std::vector<BossBattleMultiPickupEventScheduleLogic> schedulesOf(lang::Int eventId,
                                                                 const master::runtime::ILogicAssetContainer& assets) {
  const auto& level = *assets.getMasterTable<BossBattleMultiPickupEventScheduleTable>()->get_data().get(eventId);
  // Sorts a copy of the keys, since table order need not be ascending; the lists the event returns
  // later rely on this order.
  std::vector<lang::Int> ids = level.rawKeys();
  std::sort(ids.begin(), ids.end());
  std::vector<BossBattleMultiPickupEventScheduleLogic> out;
  for (const lang::Int scheduleId : ids) out.emplace_back(eventId, scheduleId, *level.get(scheduleId));
  return out;
}

}  // namespace

BossBattleMultiPickupEventLogic::BossBattleMultiPickupEventLogic(
    lang::Int id_, const master::runtime::ILogicAssetContainer& logicAssets)
    : id(id_),
      values(*logicAssets.getMasterTable<BossBattleMultiPickupEventTable>()->get_data().get(id_)),
      schedules(schedulesOf(id_, logicAssets)) {}

const time::TimeRange& BossBattleMultiPickupEventLogic::getPeriod() const {
  // Building the range can throw; period_ then stays none, and the next call tries again.
  if (period_.isNone()) period_ = lang::Some(time::TimeRange(values.start_time, values.end_time));
  return period_.get();
}

lang::Option<double> BossBattleMultiPickupEventLogic::getDisplayRemainingPlayableTime(time::AppTime now) const {
  return lang::Some(time::AppTime::getTime(getPeriod().endTime()) - time::AppTime::getTime(now));
}

std::vector<BossBattleMultiPickupEventScheduleLogic> BossBattleMultiPickupEventLogic::getWithinPeriodEventSchedules(
    time::AppTime time) const {
  std::vector<BossBattleMultiPickupEventScheduleLogic> out;
  for (const auto& schedule : schedules) {
    // Each schedule is judged by its own period, not the event's, so overlapping schedules are all
    // returned and the list may be empty.
    if (schedule.getPeriod().isWithin(time)) out.push_back(schedule);
  }
  return out;
}

}  // namespace vavuzav::common::data::bossBattle
