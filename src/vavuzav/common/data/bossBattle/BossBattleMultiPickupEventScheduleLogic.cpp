/*
 * Holds one schedule of a pickup event with its own copy of the row. The pickup period is built
 * from the row's start and end on first use, then serves both the period getter and the remaining
 * time.
 */
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventScheduleLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"

namespace vavuzav::common::data::bossBattle {

BossBattleMultiPickupEventScheduleLogic::BossBattleMultiPickupEventScheduleLogic(
    lang::Int eventId_, lang::Int scheduleId_, BossBattleMultiPickupEventScheduleValues values_)
    : eventId(eventId_), scheduleId(scheduleId_), values(std::move(values_)) {}

const time::TimeRange& BossBattleMultiPickupEventScheduleLogic::getPeriod() const {
  // Cached in a mutable field so that a const getter can fill it and return a reference that stays
  // valid with this object.
  if (period_.isNone()) period_ = lang::Some(time::TimeRange(values.pickup_start_time, values.pickup_end_time));
  return period_.get();
}

lang::Option<double> BossBattleMultiPickupEventScheduleLogic::getDisplayRemainingPlayableTime(time::AppTime now) const {
  return lang::Some(time::AppTime::getTime(getPeriod().endTime()) - time::AppTime::getTime(now));
}

// Chapter 12 with node 5 gives 12005.
lang::Int BossBattleMultiPickupEventScheduleLogic::get_bossBattleStageNodeCompositeId() const {
  return quest::id::QuestMultipliedIdTools::createWithoutStageNode(values.chapter_id, values.stage_node_id);
}

}  // namespace vavuzav::common::data::bossBattle
