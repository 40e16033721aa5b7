/*
 * Builds event objects from their ids and answers which events can be viewed, played or exchanged
 * at a given time. A listing starts with the ordered ids of the event list, goes through build,
 * which makes one object per id, and then through keep, which drops the events that fail a test
 * without changing the order. The unlock flags given at construction and the assets' switch for
 * ignoring periods steer most of these tests. Events are made anew for each query and not cached
 * here. Other methods lead from a range or quest to its event, and from an event to its banner or
 * music.
 */
#include "vavuzav/common/data/event/EventRepository.hpp"

#include <utility>

#include "vavuzav/common/data/banner/BannerImageLogic.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleRepository.hpp"
#include "vavuzav/common/data/event/EventListLogic.hpp"
#include "vavuzav/common/data/quest/event/AdventEventLogic.hpp"
#include "vavuzav/common/data/quest/event/ChallengeDungeonEventLogic.hpp"
#include "vavuzav/common/data/quest/event/DailyExpManaEventLogic.hpp"
#include "vavuzav/common/data/quest/event/DailyWeekEventLogic.hpp"
#include "vavuzav/common/data/quest/event/EventIdKindTools.hpp"
#include "vavuzav/common/data/quest/event/EventLogic.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventLogic.hpp"
#include "vavuzav/common/data/quest/event/RankingEventLogic.hpp"
#include "vavuzav/common/data/quest/event/StoryEventLogic.hpp"
#include "vavuzav/common/data/quest/event/TowerDungeonEventLogic.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"
#include "vavuzav/common/data/shop/ShopProductRepository.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::event {

namespace {

namespace eq = quest::event::quests;

// Lists the quest ids of one table, whose data is nested: event id first, then the position within
// the event. Each quest id is computed from that pair, so for event 5 with positions 1 and 2 the
// pairs (5, 1) and (5, 2) give two ids. The ids stay grouped by event in key order, and an empty
// table gives an empty list.
template <class Table>
std::vector<lang::Int> questIdsOf(context::global::GlobalLogicForDataLogic& global) {
  std::vector<lang::Int> ids;
  const auto& events = global.getLogicAssets()->getMasterTable<Table>()->get_data();
  for (const lang::Int eventId : events.rawKeys()) {
    for (const lang::Int position : events.get(eventId)->rawKeys()) {
      ids.push_back(quest::id::QuestMultipliedIdTools::createWithoutStageNode(eventId, position));
    }
  }
  return ids;
}

}  // namespace

EventRepository::EventRepository(GameSystemUnlockCondition gameSystemUnlockCondition_,
                                 std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic_,
                                 std::shared_ptr<quest::repository::QuestRepository> questRepository_,
                                 std::shared_ptr<bossBattle::BossBattleRepository> bossBattleRepository_)
    : gameSystemUnlockCondition(gameSystemUnlockCondition_),
      globalLogic(std::move(globalLogic_)),
      questRepository(std::move(questRepository_)),
      bossBattleRepository(std::move(bossBattleRepository_)) {}

// Passes on the object of getWorldStoryEventLogic as the peek type of quest::repository, so a
// caller there needs no knowledge of the concrete class.
std::shared_ptr<quest::repository::WorldStoryEventPeek> EventRepository::getWorldStoryEvent(lang::Int id) {
  return getWorldStoryEventLogic(id);
}

namespace ev = quest::event;
using E = ev::EventIdKind;

// The number alone does not identify an event: 3 as an advent event and 3 as a story event are
// built by different getters. The last return takes whatever is left as an expert single event, so
// a new kind needs its own test before it.
EventRepository::Event EventRepository::get(const ev::EventIdKind& id) const {
  const lang::Int n = ev::EventIdKindTools::toInt(id);
  if (id.is<E::AdventEvent>()) return getAdventEvent(n);
  if (id.is<E::RankingEvent>()) return getRankingEvent(n);
  if (id.is<E::StoryEvent>()) return getStoryEvent(n);
  if (id.is<E::DailyWeekEvent>()) return getDailyWeekEvent(n);
  if (id.is<E::ChallengeDungeonEvent>()) return getChallengeDungeonEvent(n);
  if (id.is<E::DailyExpManaEvent>()) return getDailyExpManaEvent(n);
  if (id.is<E::WorldStoryEvent>()) return getWorldStoryEventLogic(n);
  if (id.is<E::TowerDungeonEvent>()) return getTowerDungeonEvent(n);
  return getExpertSingleEvent(n);
}

// This getter and those of the other kinds below make a new object at every call. Two calls with
// the same id therefore give distinct objects, which are handed the same quest repository and
// global logic.
std::shared_ptr<ev::AdventEventLogic> EventRepository::getAdventEvent(lang::Int id) const {
  return std::make_shared<ev::AdventEventLogic>(id, questRepository, globalLogic);
}
std::shared_ptr<ev::RankingEventLogic> EventRepository::getRankingEvent(lang::Int id) const {
  return std::make_shared<ev::RankingEventLogic>(id, questRepository, globalLogic);
}
std::shared_ptr<ev::StoryEventLogic> EventRepository::getStoryEvent(lang::Int id) const {
  return std::make_shared<ev::StoryEventLogic>(id, questRepository, globalLogic);
}
std::shared_ptr<ev::DailyWeekEventLogic> EventRepository::getDailyWeekEvent(lang::Int id) const {
  return std::make_shared<ev::DailyWeekEventLogic>(id, questRepository, globalLogic);
}
std::shared_ptr<ev::ChallengeDungeonEventLogic> EventRepository::getChallengeDungeonEvent(lang::Int id) const {
  return std::make_shared<ev::ChallengeDungeonEventLogic>(id, questRepository, globalLogic);
}
std::shared_ptr<ev::DailyExpManaEventLogic> EventRepository::getDailyExpManaEvent(lang::Int id) const {
  return std::make_shared<ev::DailyExpManaEventLogic>(id, questRepository, globalLogic);
}
std::shared_ptr<ev::WorldStoryEventLogic> EventRepository::getWorldStoryEventLogic(lang::Int id) const {
  return std::make_shared<ev::WorldStoryEventLogic>(id, questRepository, globalLogic);
}
std::shared_ptr<ev::TowerDungeonEventLogic> EventRepository::getTowerDungeonEvent(lang::Int id) const {
  return std::make_shared<ev::TowerDungeonEventLogic>(id, questRepository, globalLogic);
}
std::shared_ptr<ev::ExpertSingleEventLogic> EventRepository::getExpertSingleEvent(lang::Int id) const {
  return std::make_shared<ev::ExpertSingleEventLogic>(id, questRepository, globalLogic);
}

// Makes an event object for this one value; a caller that needs more of the event does better to
// keep the result of getExpertSingleEvent.
lang::Int EventRepository::getDailyChallengePoint(lang::Int expertSingleEventId) const {
  return getExpertSingleEvent(expertSingleEventId)->getDailyChallengePoint();
}
// The list fetches its table while it is constructed, so a table that is not loaded fails here and
// not in the getters called on the list.
std::shared_ptr<EventListLogic> EventRepository::getEventList() const {
  return std::make_shared<EventListLogic>(globalLogic->getLogicAssets());
}

// Asked of the assets at each call, whereas the unlock flags are held by the repository.
bool EventRepository::ignoresPeriods() const { return globalLogic->getLogicAssets()->getIgnoreQuestPeriod(); }

// Gives exactly one event per id in the same order, so an id listed twice gives two objects.
EventRepository::Events EventRepository::build(const std::vector<ev::EventIdKind>& ids) const {
  Events events;
  events.reserve(ids.size());
  for (const auto& id : ids) events.push_back(get(id));
  return events;
}

std::vector<ev::EventIdKind> EventRepository::getAllEventIds() const { return getEventList()->getAllEventIds(); }

EventRepository::Events EventRepository::getAllEvents() const { return build(getAllEventIds()); }

namespace {

// Takes the events by value, so that a caller can move its list in and the kept pointers are moved
// on. The test must run before the move, because the pointer is empty afterwards.
template <class Keep>
EventRepository::Events keep(EventRepository::Events events, Keep&& test) {
  EventRepository::Events out;
  for (auto& event : events) {
    if (test(*event)) out.push_back(std::move(event));
  }
  return out;
}

}  // namespace

// The unlock flag is tested first, so a locked event system gives an empty list even when periods
// are ignored. The flags of single kinds are not consulted: a tower dungeon event can be listed
// here while getPlayableEvents leaves it out.
EventRepository::Events EventRepository::getViewableEvents(time::AppTime time) const {
  if (!gameSystemUnlockCondition.eventUnlocked) return {};
  if (ignoresPeriods()) return getAllEvents();
  return keep(getAllEvents(), [&](ev::EventLogic& e) { return e.isWithinBrowsablePeriod(time); });
}

EventRepository::Events EventRepository::getPlayableEvents(time::AppTime time) const {
  if (!gameSystemUnlockCondition.eventUnlocked) return {};
  const bool anyTime = ignoresPeriods();
  // anyTime stands in for the period test alone. With periods ignored, an expert single event is
  // still dropped while expertSingleUnlocked is false.
  return keep(getAllEvents(), [&](ev::EventLogic& e) { return (anyTime || e.isWithinPeriod(time)) && isUnlocked(e); });
}

// Neither the unlock flags nor the switch for ignoring periods counts here. getExchangeableEvents
// adds the unlock tests itself, and isBeforeExchangeablePeriod uses this list as it is.
EventRepository::Events EventRepository::getEventsWithinExchangeablePeriod(time::AppTime time) const {
  return keep(getAllEvents(), [&](ev::EventLogic& e) { return e.isWithinExchangeablePeriod(time); });
}

EventRepository::Events EventRepository::getExchangeableEvents(time::AppTime time) const {
  if (!gameSystemUnlockCondition.eventUnlocked) return {};
  // Period and unlock are settled before the shop comes in, so it is asked about the remaining
  // events only.
  auto unlocked = keep(getEventsWithinExchangeablePeriod(time), [&](ev::EventLogic& e) { return isUnlocked(e); });
  const shop::ShopProductRepository shop(globalLogic->getLogicAssets());
  // One of the two is enough: an item of the event in the shop, or a box gacha. The gacha is not
  // asked for when the shop already has an item.
  return keep(std::move(unlocked), [&](ev::EventLogic& e) {
    return shop.existsEventItem(e.getEventId()) || e.getBoxGachaId().isSome();
  });
}

// Starts from the playable events, so locked events and those outside their period are gone before
// the type is compared. A type number that fits no event gives an empty list.
EventRepository::Events EventRepository::getAvailableSpecificEvents(time::AppTime time, lang::Int eventType) const {
  return keep(getPlayableEvents(time), [&](ev::EventLogic& e) { return isSpecificEvent(eventType, e); });
}

// True when the id is among the events within their exchangeable period at the given time. An id
// that the event list does not hold gives false, whatever its period.
bool EventRepository::isBeforeExchangeablePeriod(const ev::EventIdKind& id, time::AppTime time) const {
  for (const auto& event : getEventsWithinExchangeablePeriod(time)) {
    if (event->getEventId() == id) return true;
  }
  return false;
}

bool EventRepository::isWithinPeriodEvent(time::AppTime time, const ev::EventLogic& event) {
  return event.isWithinPeriod(time);
}

// Three kinds have a flag of their own and the others pass. The general eventUnlocked flag is not
// looked at here; the callers test it before they build any event, and a new caller must do the
// same.
bool EventRepository::isUnlocked(ev::EventLogic& event) const {
  const auto id = event.getEventId();
  if (id.is<E::ChallengeDungeonEvent>()) return gameSystemUnlockCondition.challengeDungeonUnlocked;
  if (id.is<E::TowerDungeonEvent>()) return gameSystemUnlockCondition.towerDungeonUnlocked;
  if (id.is<E::ExpertSingleEvent>()) return gameSystemUnlockCondition.expertSingleUnlocked;
  return true;
}

bool EventRepository::isSpecificEvent(lang::Int eventType, const ev::EventLogic& event) {
  return ev::EventIdKindTools::getEventType(event.getEventId()) == eventType;
}

// Daily means the exp mana kind alone; a DailyWeekEvent gives false and so passes the filter
// below.
bool EventRepository::checkDailyEvent(ev::EventLogic& event) { return event.getEventId().is<E::DailyExpManaEvent>(); }

// The test it returns drops the exp mana events other than the target and lets all other kinds
// pass. With target 2, exp mana events 1 and 3 fail, while exp mana event 2 and advent event 1
// pass.
std::function<bool(ev::EventLogic&)> EventRepository::filterDailyEventsExceptTarget(
    const ev::DailyExpManaEventLogic& target) {
  // The lambda captures this id by value, so the test does not depend on target staying alive.
  const ev::EventIdKind targetId = target.getEventId();
  return [targetId](ev::EventLogic& event) { return !checkDailyEvent(event) || event.getEventId() == targetId; };
}

bool EventRepository::_filterDailyEventsExceptTarget(const ev::DailyExpManaEventLogic& target,
                                                     ev::EventLogic& event) {
  return filterDailyEventsExceptTarget(target)(event);
}

// A range kind without a branch below gives None, while a kind with a branch but no event id
// throws. None therefore means that the range belongs to no event handled here, not that the id
// was left out.
lang::Option<EventRepository::Event> EventRepository::getEventFromRange(
    const quest::id::QuestRangeReferenceIdKind& range) const {
  using R = quest::id::QuestRangeReferenceIdKind;
  // A range without an event id stands for all events of its kind, so there is no single event to
  // give back.
  const auto eventOf = [](const lang::Option<lang::Int>& event) {
    if (event.isNone()) {
      throw error::ClientError(RANGE_WITHOUT_EVENT,
                               "目前尚无指定 [EventRepository.getEventFromRange] 全部活动时获取活动的功能。");
    }
    return event.get();
  };
  // The getters return pointers to different classes. The parameter converts each to the common
  // Event type before it is wrapped, so that every branch yields the same Option.
  const auto some = [](Event event) { return lang::Option<Event>(lang::Some(std::move(event))); };
  if (const auto* r = range.getIf<R::DailyWeekEvent>()) return some(getDailyWeekEvent(eventOf(r->event)));
  if (const auto* r = range.getIf<R::DailyExpManaEvent>()) return some(getDailyExpManaEvent(eventOf(r->event)));
  if (const auto* r = range.getIf<R::AdventEvent>()) return some(getAdventEvent(eventOf(r->event)));
  if (const auto* r = range.getIf<R::StoryEventSingle>()) return some(getStoryEvent(eventOf(r->event)));
  if (const auto* r = range.getIf<R::ChallengeDungeonEvent>()) {
    return some(getChallengeDungeonEvent(eventOf(r->event)));
  }
  if (const auto* r = range.getIf<R::RankingEventSingle>()) return some(getRankingEvent(eventOf(r->event)));
  if (const auto* r = range.getIf<R::WorldStoryEvent>()) return some(getWorldStoryEventLogic(eventOf(r->event)));
  // Boss battles have a range kind of their own but belong to the world story event itself, so
  // both kinds end in the same getter.
  if (const auto* r = range.getIf<R::WorldStoryEventBossBattle>()) {
    return some(getWorldStoryEventLogic(eventOf(r->event)));
  }
  if (const auto* r = range.getIf<R::TowerDungeonEvent>()) return some(getTowerDungeonEvent(eventOf(r->event)));
  if (const auto* r = range.getIf<R::ExpertSingleEvent>()) return some(getExpertSingleEvent(eventOf(r->event)));
  return lang::None;
}

ev::EventIdKind EventRepository::convertQuestIdGroupToEventId(const quest::id::QuestIdGroupKind& quest) {
  try {
    return ev::EventIdKindTools::fromQuestIdGroupKind(quest);
  } catch (const error::ClientError& e) {
    // Only the code for a quest outside events is turned into this repository's own. Other errors
    // go on unchanged, so that a different failure is not reported as a wrong quest.
    if (e.code() != ev::EventIdKindTools::NOT_EVENT_QUEST) throw;
    throw error::ClientError(NOT_EVENT_QUEST, "指定的关卡不是活动关卡。");
  }
}

// Gives the first event, in the header banner's order, that passes all tests, or None. The whole
// list is built before the loop starts, even when its first event is the answer.
lang::Option<EventRepository::Event> EventRepository::getEventForBossBattleHeaderBanner(time::AppTime time) const {
  if (!gameSystemUnlockCondition.eventUnlocked) return lang::None;
  const bool anyTime = ignoresPeriods();
  for (auto& event : build(getEventList()->getAllEventIdsSortedByDisplayOrderBossbattleHeaderBanner())) {
    if (!anyTime && !event->isWithinPeriod(time)) continue;
    if (!isUnlocked(*event)) continue;
    // Stands last because it builds the event a second time to read its banner. Only advent and
    // world story events can pass it.
    if (!isEventBannerExistingEvent(*event)) continue;
    return lang::Some(std::move(event));
  }
  return lang::None;
}

// Uses the passed event for its id alone; the banner is read from an event made anew. When periods
// are ignored, the path comes from the getter without a period, in line with the event filters
// above. The two kinds with a branch give Some whatever text the path holds.
lang::Option<std::string> EventRepository::getEventBannerFromEventLogic(ev::EventLogic& event) const {
  const auto id = event.getEventId();
  const auto pathOf = [&](const ev::EventLogic& built) {
    const auto& banner = built.getBannerImageLogic();
    return lang::Some(ignoresPeriods() ? banner.getHeaderMiniBannerPathWithoutPeriod()
                                       : banner.getHeaderMiniBannerPath());
  };
  if (const auto* a = id.getIf<E::AdventEvent>()) return pathOf(*getAdventEvent(a->value.value));
  if (const auto* w = id.getIf<E::WorldStoryEvent>()) return pathOf(*getWorldStoryEventLogic(w->value.value));
  return lang::None;
}

bool EventRepository::isEventBannerExistingEvent(ev::EventLogic& event) const {
  return getEventBannerFromEventLogic(event).isSome();
}

// An advent event answers true without a look at its quests, the player or the time. A world story
// event needs at least one boss battle viewable for this player at this time, and other kinds give
// false.
bool EventRepository::isExistViewableBossBattleQuest(const ev::EventLogic& event, const player::PlayerPeek& player,
                                                     time::AppTime time) const {
  const auto id = event.getEventId();
  if (id.is<E::AdventEvent>()) return true;
  if (const auto* w = id.getIf<E::WorldStoryEvent>()) {
    return !getWorldStoryEventLogic(w->value.value)->getViewableBossBattleQuests(player, time).empty();
  }
  return false;
}

// The world story event's path is wrapped in Some here, while the other getters' results are
// returned as they are. Kinds without a branch give None.
lang::Option<std::string> EventRepository::getEventBgmPath(const ev::EventIdKind& event) {
  const lang::Int n = ev::EventIdKindTools::toInt(event);
  if (event.is<E::AdventEvent>()) return getAdventEvent(n)->getBgm();
  if (event.is<E::RankingEvent>()) return getRankingEvent(n)->get_bgmPath();
  if (event.is<E::WorldStoryEvent>()) return lang::Some(getWorldStoryEventLogic(n)->get_bgmPath());
  if (event.is<E::TowerDungeonEvent>()) return getTowerDungeonEvent(n)->getBgm();
  if (event.is<E::ExpertSingleEvent>()) return getExpertSingleEvent(n)->get_bgmPath();
  return lang::None;
}

// This getter and the ones below differ in the table they read. Periods and unlock flags play no
// part, so ids of events that are closed or locked are included.
std::vector<lang::Int> EventRepository::getAllDailyWeekEventQuestIds() {
  return questIdsOf<eq::DailyWeekEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllDailyExpManaEventQuestIds() {
  return questIdsOf<eq::DailyExpManaEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllAdventEventQuestIds() {
  return questIdsOf<eq::AdventEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllStoryEventQuestIds() {
  return questIdsOf<eq::StoryEventSingleQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllChallengeDungeonEventQuestIds() {
  return questIdsOf<eq::ChallengeDungeonEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllSingleRankingEventQuestIds() {
  return questIdsOf<eq::RankingEventSingleQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllWorldStoryEventQuestIds() {
  return questIdsOf<eq::WorldStoryEventQuestTable>(*globalLogic);
}
// These quests have their own table, and getAllWorldStoryEventQuestIds does not read it. A caller
// that wants all quests of the world story events must join both lists.
std::vector<lang::Int> EventRepository::getAllWorldStoryEventBossBattleQuestIds() {
  return questIdsOf<eq::WorldStoryEventBossBattleQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllTowerDungeonEventQuestIds() {
  return questIdsOf<eq::TowerDungeonEventQuestTable>(*globalLogic);
}
std::vector<lang::Int> EventRepository::getAllExpertSingleEventQuestIds() {
  return questIdsOf<eq::ExpertSingleEventQuestTable>(*globalLogic);
}

}  // namespace vavuzav::common::data::event
