/*
 * Builds the logic of one day-of-week event, which adds a weekday condition to the period tests of
 * its base. The row and the event's quest entry are read once at construction; the weekday flags
 * come from the row on each test. Quest ids are derived from the entry, quests are built anew from
 * the ids, and the viewable list filters those by player and time.
 */
#include "vavuzav/common/data/quest/event/DailyWeekEventLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyWeekEventQuestLogic.hpp"
#include "vavuzav/common/time/DayOfWeekTools.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

const DailyWeekEventValues& dailyWeekEventRowOf(const context::global::GlobalLogicForDataLogic& global, lang::Int id) {
  return *global.getLogicAssets()->getMasterTable<DailyWeekEventTable>()->get_data().get(id);
}

}  // namespace

// globalLogic is passed on as a copy because the row lookup beside it still dereferences it;
// moving it could leave that lookup with a null pointer.
DailyWeekEventLogic::DailyWeekEventLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                                         std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : DailyWeekEventLogic(dailyWeekEventRowOf(*globalLogic, id_), id_, std::move(questRepository), globalLogic) {}

// The order matters: the base takes its columns before row is moved into values, and id is
// declared ahead of singleQuestTable, whose lookup reads it.
DailyWeekEventLogic::DailyWeekEventLogic(DailyWeekEventValues row, lang::Int id_,
                                         std::shared_ptr<repository::QuestRepository> questRepository,
                                         std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventWithFixedHeaderLogicBase(EventCommonValues::of(row), row.header_background_image, std::move(questRepository),
                                    std::move(globalLogic)),
      values(std::move(row)),
      id(id_),
      singleQuestTable(questMapOf<quests::DailyWeekEventQuestTable>(*this->globalLogic()->getLogicAssets(), id)) {}

EventLogicKind DailyWeekEventLogic::toDetail() { return EventLogicKind::DailyWeekEvent{{shared_from_this()}}; }

lang::Option<lang::Int> DailyWeekEventLogic::getFlashFrameReference() const {
  throw error::ClientError(2703, "尝试启动活动举办期间未设定的活动。: DailyWeekEvent");
}

// Both tests must hold for the same instant. With only monday set, a Wednesday noon between start
// and playable end gives false, although getPlayableTimeRange still covers it.
bool DailyWeekEventLogic::isWithinPeriod(time::AppTime time) const {
  return EventWithFixedHeaderLogicBase::isWithinPeriod(time) &&
         time::DayOfWeekTools::isWithinPeriod(time, get_openDay());
}

// The weekday limits exchanging too, so a date before the exchangeable end is not enough on a
// closed day.
bool DailyWeekEventLogic::isWithinExchangeablePeriod(time::AppTime time) const {
  return EventWithFixedHeaderLogicBase::isWithinExchangeablePeriod(time) &&
         time::DayOfWeekTools::isWithinPeriod(time, get_openDay());
}

// The flags are passed by position, Sunday first, so this order has to match the fields of
// DayOfWeekFlags; a swapped pair would open the event on the wrong day.
time::DayOfWeekFlags DailyWeekEventLogic::get_openDay() const {
  const auto& d = values.open_day;
  return {d.sunday, d.monday, d.tuesday, d.wednesday, d.thursday, d.friday, d.saturday};
}

std::vector<lang::Int> DailyWeekEventLogic::getSingleQuestIds() const { return sortedQuestIds(id, *singleQuestTable); }

std::vector<std::shared_ptr<common::QuestLogic>> DailyWeekEventLogic::getSingleQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (const lang::Int questId : getSingleQuestIds()) out.push_back(getSingleQuest(questId));
  return out;
}

std::shared_ptr<common::QuestLogic> DailyWeekEventLogic::getSingleQuest(lang::Int questId) {
  return std::make_shared<quests::DailyWeekEventQuestLogic>(questId, lang::None, questRepository(),
                                                            globalLogic()->getLogicAssets());
}

// Builds every quest of the event before filtering, and the filter keeps the ascending order of
// the ids.
std::vector<std::shared_ptr<common::QuestLogic>> DailyWeekEventLogic::getViewableSingleQuests(
    const player::PlayerPeek& player, time::AppTime now) {
  return viewableOf(getSingleQuests(), player, now);
}

}  // namespace vavuzav::common::data::quest::event
