#pragma once
// The one entry to the events: a short-lived value made anew whenever one
// is asked for, holding the game systems unlocked at that moment, the
// global logic, the quest repository its event logics are handed and the
// boss-battle repository it hands on. It caches nothing: every builder and
// every list builds new event logics from the master tables.
//
// The lists follow the event list's display order and filtering never
// reorders them. Only events with an event list row are listed, and a list
// builds every listed event before it filters, so one row whose event
// cannot be built fails the whole list. Its lists of every event quest id
// of a kind read the quest tables straight, in table order (event keys,
// then position keys), whatever is unlocked; a new list on every call.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/event/GameSystemUnlockCondition.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindFwd.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindFwd.hpp"
#include "vavuzav/common/data/quest/repository/EventRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/result/ExpertSingleEventRepositoryForQuestClearResult.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::context::global {
class GlobalLogicForDataLogic;
}
namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}
namespace vavuzav::common::data::quest::event {
class EventLogic;
class AdventEventLogic;
class RankingEventLogic;
class StoryEventLogic;
class DailyWeekEventLogic;
class ChallengeDungeonEventLogic;
class DailyExpManaEventLogic;
class WorldStoryEventLogic;
class TowerDungeonEventLogic;
class ExpertSingleEventLogic;
}  // namespace vavuzav::common::data::quest::event
namespace vavuzav::common::data::bossBattle {
class BossBattleRepository;
}

namespace vavuzav::common::data::event {

class EventListLogic;

class EventRepository final : public quest::repository::EventRepositoryPeek,
                              public quest::result::ExpertSingleEventRepositoryForQuestClearResult {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.event.EventRepository";
  // ClientError: a quest range of every event of a kind names no one event.
  static constexpr lang::Int RANGE_WITHOUT_EVENT = 2750;
  // ClientError: the quest belongs to no event.
  static constexpr lang::Int NOT_EVENT_QUEST = 2930;

  using Event = std::shared_ptr<quest::event::EventLogic>;
  using Events = std::vector<Event>;

  // Reads no table.
  EventRepository(GameSystemUnlockCondition gameSystemUnlockCondition,
                  std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic,
                  std::shared_ptr<quest::repository::QuestRepository> questRepository,
                  std::shared_ptr<bossBattle::BossBattleRepository> bossBattleRepository);

  // The builder of the id's kind. Every builder makes a new logic (8601
  // without the event's rows).
  Event get(const quest::event::EventIdKind& id) const;
  std::shared_ptr<quest::event::AdventEventLogic> getAdventEvent(lang::Int id) const;
  std::shared_ptr<quest::event::RankingEventLogic> getRankingEvent(lang::Int id) const;
  std::shared_ptr<quest::event::StoryEventLogic> getStoryEvent(lang::Int id) const;
  std::shared_ptr<quest::event::DailyWeekEventLogic> getDailyWeekEvent(lang::Int id) const;
  std::shared_ptr<quest::event::ChallengeDungeonEventLogic> getChallengeDungeonEvent(lang::Int id) const;
  std::shared_ptr<quest::event::DailyExpManaEventLogic> getDailyExpManaEvent(lang::Int id) const;
  std::shared_ptr<quest::event::WorldStoryEventLogic> getWorldStoryEventLogic(lang::Int id) const;
  std::shared_ptr<quest::event::TowerDungeonEventLogic> getTowerDungeonEvent(lang::Int id) const;
  std::shared_ptr<quest::event::ExpertSingleEventLogic> getExpertSingleEvent(lang::Int id) const;
  // The expert single event's daily challenge points available now, for
  // the quest clear result.
  lang::Int getDailyChallengePoint(lang::Int expertSingleEventId) const override;
  std::shared_ptr<EventListLogic> getEventList() const;

  std::vector<quest::event::EventIdKind> getAllEventIds() const;
  Events getAllEvents() const;
  // Empty while the events are locked. Ignoring periods: every listed event.
  // The kinds' own locks do not apply here.
  Events getViewableEvents(time::AppTime time) const;
  // Empty while the events are locked; the unlocked kinds within their
  // playable period (whatever the period when ignoring periods).
  Events getPlayableEvents(time::AppTime time) const;
  // Neither the locks nor the ignore-period setting apply.
  Events getEventsWithinExchangeablePeriod(time::AppTime time) const;
  // Empty while the events are locked; the unlocked kinds within their
  // exchangeable period that sell event items or have a box gacha.
  Events getExchangeableEvents(time::AppTime time) const;
  Events getAvailableSpecificEvents(time::AppTime time, lang::Int eventType) const;
  // True while the event lies WITHIN its exchangeable period, despite the
  // name, which callers know it by.
  bool isBeforeExchangeablePeriod(const quest::event::EventIdKind& id, time::AppTime time) const;

  static bool isWithinPeriodEvent(time::AppTime time, const quest::event::EventLogic& event);
  // By kind: the challenge dungeon, tower dungeon and expert single events
  // wait for their systems, every other kind is open. The event's own
  // unlock test is not asked.
  bool isUnlocked(quest::event::EventLogic& event) const;
  static bool isSpecificEvent(lang::Int eventType, const quest::event::EventLogic& event);
  static bool checkDailyEvent(quest::event::EventLogic& event);
  // A test that keeps every event but the daily exp/mana events other than
  // the target.
  static std::function<bool(quest::event::EventLogic&)> filterDailyEventsExceptTarget(
      const quest::event::DailyExpManaEventLogic& target);
  static bool _filterDailyEventsExceptTarget(const quest::event::DailyExpManaEventLogic& target,
                                             quest::event::EventLogic& event);

  // The one event a range names: none for the non-event ranges (and the
  // combined daily range); ClientError 2750 for an event range without an
  // event id. The range's positions are not read.
  lang::Option<Event> getEventFromRange(const quest::id::QuestRangeReferenceIdKind& range) const;
  // ClientError 2930 for a quest of no event.
  static quest::event::EventIdKind convertQuestIdGroupToEventId(const quest::id::QuestIdGroupKind& quest);

  // The first unlocked event in header-banner order, within its playable
  // period unless ignoring periods, that has a header mini banner: none
  // while the events are locked. An advent or world story event without a
  // valid banner path fails the choice (ClientError 2771).
  lang::Option<Event> getEventForBossBattleHeaderBanner(time::AppTime time) const;
  // Advent and world story events only, at the global logic's time.
  lang::Option<std::string> getEventBannerFromEventLogic(quest::event::EventLogic& event) const;
  bool isEventBannerExistingEvent(quest::event::EventLogic& event) const;
  bool isExistViewableBossBattleQuest(const quest::event::EventLogic& event, const player::PlayerPeek& player,
                                      time::AppTime time) const;

  // The world story event as the quest rules read it.
  std::shared_ptr<quest::repository::WorldStoryEventPeek> getWorldStoryEvent(lang::Int id) override;
  // The music of an event's row: advent, ranking, tower dungeon and expert
  // single rows may have none; a world story row always has one; the other
  // kinds have none.
  lang::Option<std::string> getEventBgmPath(const quest::event::EventIdKind& event) override;

  std::vector<lang::Int> getAllDailyWeekEventQuestIds() override;
  std::vector<lang::Int> getAllDailyExpManaEventQuestIds() override;
  std::vector<lang::Int> getAllAdventEventQuestIds() override;
  std::vector<lang::Int> getAllStoryEventQuestIds() override;
  std::vector<lang::Int> getAllChallengeDungeonEventQuestIds() override;
  std::vector<lang::Int> getAllSingleRankingEventQuestIds() override;
  std::vector<lang::Int> getAllWorldStoryEventQuestIds() override;
  std::vector<lang::Int> getAllWorldStoryEventBossBattleQuestIds() override;
  std::vector<lang::Int> getAllTowerDungeonEventQuestIds() override;
  std::vector<lang::Int> getAllExpertSingleEventQuestIds() override;

  const GameSystemUnlockCondition gameSystemUnlockCondition;
  const std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic;
  const std::shared_ptr<quest::repository::QuestRepository> questRepository;
  const std::shared_ptr<bossBattle::BossBattleRepository> bossBattleRepository;

 private:
  bool ignoresPeriods() const;
  Events build(const std::vector<quest::event::EventIdKind>& ids) const;
};

}  // namespace vavuzav::common::data::event
