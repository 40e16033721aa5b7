/*
 * Turns the keys of the multi-pickup event table into logic objects and narrows them in stages:
 * all events, then the events whose period holds a given time, then the running schedules of those
 * events. Each stage calls the one before it, so the unlock flag tested in
 * getMultiPickupEventsWithinPeriod also empties the schedule query. Nothing is cached, so each
 * query walks the table again.
 */
#include "vavuzav/common/data/bossBattle/BossBattleRepository.hpp"

#include <utility>

#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::bossBattle {

BossBattleRepository::BossBattleRepository(bool gameSystemBossBattleUnlock_,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : gameSystemBossBattleUnlock(gameSystemBossBattleUnlock_), logicAssets(std::move(logicAssets_)) {}

BossBattleMultiPickupEventLogic BossBattleRepository::getMultiPickupEvent(lang::Int id) const {
  // Dereferences the container, so logicAssets must not be null by the time an event is built.
  return {id, *logicAssets};
}

std::vector<BossBattleMultiPickupEventLogic> BossBattleRepository::getMultiPickupEvents() const {
  std::vector<BossBattleMultiPickupEventLogic> out;
  for (const lang::Int id : logicAssets->getMasterTable<BossBattleMultiPickupEventTable>()->get_data().rawKeys()) {
    out.push_back(getMultiPickupEvent(id));
  }
  return out;
}

std::vector<BossBattleMultiPickupEventLogic> BossBattleRepository::getMultiPickupEventsWithinPeriod(
    time::AppTime time) const {
  // Tested before the table is read, so a locked system costs no walk over the events.
  if (!gameSystemBossBattleUnlock) return {};
  std::vector<BossBattleMultiPickupEventLogic> out;
  for (auto& event : getMultiPickupEvents()) {
    // The period is tested first because the event may be left empty once it is moved into the
    // result.
    if (multiPickupEventWithInPeriod(time, event)) out.push_back(std::move(event));
  }
  return out;
}

std::vector<BossBattleMultiPickupEventScheduleLogic> BossBattleRepository::getMultiPickupEventSchedulesWithinPeriod(
    time::AppTime time) const {
  std::vector<BossBattleMultiPickupEventScheduleLogic> out;
  for (const auto& event : getMultiPickupEventsWithinPeriod(time)) {
    for (auto& schedule : event.getWithinPeriodEventSchedules(time)) out.push_back(std::move(schedule));
  }
  return out;
}

bool BossBattleRepository::multiPickupEventWithInPeriod(time::AppTime time,
                                                        const BossBattleMultiPickupEventLogic& event) {
  return event.getPeriod().isWithin(time);
}

// Gives one id per schedule in the same order and keeps duplicates, so an id can be matched to its
// schedule by index.
std::vector<lang::Int> BossBattleRepository::getBossBattleStageNodeCompositeIds(
    const std::vector<BossBattleMultiPickupEventScheduleLogic>& schedules) {
  std::vector<lang::Int> out;
  out.reserve(schedules.size());
  for (const auto& schedule : schedules) out.push_back(schedule.get_bossBattleStageNodeCompositeId());
  return out;
}

}  // namespace vavuzav::common::data::bossBattle
