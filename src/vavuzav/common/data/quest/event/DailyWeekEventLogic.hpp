#pragma once
// A day-of-week event: open within its periods only on its open weekdays of
// the game day (from 05:00 server time); its quests play the odds the
// server drew for them (2760 for a quest not drawn yet); no time-left
// texts and no flash frame (2703).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/event/DailyWeekEventValues.hpp"
#include "vavuzav/common/data/quest/event/EventQuestMaps.hpp"
#include "vavuzav/common/data/quest/event/EventWithFixedHeaderLogicBase.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/DayOfWeekFlags.hpp"

namespace vavuzav::common::data::quest::event {

class DailyWeekEventLogic final : public EventWithFixedHeaderLogicBase,
                                  public std::enable_shared_from_this<DailyWeekEventLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.DailyWeekEventLogic";

  // The event's row and its entry of every quest table it reads (8601
  // without one).
  DailyWeekEventLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                      std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);

  // Made in a shared pointer: the detail carries the logic itself.
  EventLogicKind toDetail() override;
  lang::Option<std::string> get_logoImage() const override { return lang::None; }
  lang::Int get_availablePlayKind() const override { return 0; }
  // None: ClientError 2703.
  lang::Option<lang::Int> getFlashFrameReference() const override;
  EventIdKind getEventId() const override { return EventIdKind::DailyWeekEvent{{id}}; }
  lang::Option<lang::Int> getBoxGachaId() const override { return lang::None; }
  lang::Option<std::string> getRemainingTimeLabel(time::AppTime, bool) const override { return lang::None; }
  lang::Option<double> getDisplayRemainingExchangeableTime(time::AppTime) const override { return lang::None; }
  bool isWithinPeriod(time::AppTime time) const override;
  bool isWithinExchangeablePeriod(time::AppTime time) const override;
  time::DayOfWeekFlags get_openDay() const;

  // Composite ids in ascending position (the table's own order is left as
  // stored); one new quest per id, in that order.
  std::vector<lang::Int> getSingleQuestIds() const;
  std::vector<std::shared_ptr<common::QuestLogic>> getSingleQuests();
  // A new quest of the id; nothing checks that it is this event's.
  std::shared_ptr<common::QuestLogic> getSingleQuest(lang::Int questId);
  std::vector<std::shared_ptr<common::QuestLogic>> getViewableSingleQuests(const player::PlayerPeek& player,
                                                                           time::AppTime now);

  const DailyWeekEventValues values;
  const lang::Int id;
  const QuestMapOf<quests::DailyWeekEventQuestTable> singleQuestTable;

 private:
  DailyWeekEventLogic(DailyWeekEventValues row, lang::Int id,
                      std::shared_ptr<repository::QuestRepository> questRepository,
                      std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);
};

}  // namespace vavuzav::common::data::quest::event
