// The event repository over hand-laid tables: its quest-id lists (every
// event quest of a kind in table order, event keys then position keys,
// unsorted, whatever is unlocked), the world story event the quest rules
// read the name of; the event lists in display order filtered by period
// and unlock, the ignore-period switch, the exchangeable events, the event
// of a range or quest and the header-banner event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/event/EventListTable.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/quest/event/EventLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/StoryEventLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/shop/ShopTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace ev = q::event;
namespace eq = q::event::quests;
using vavuzav::common::data::event::EventRepository;

// Starts without event rows, so each test lays just the tables it reads. A table left out counts
// as not loaded, which the first test uses on purpose.
class EventRepositoryTest : public ::testing::Test {
 protected:
  // Lays a quest table with default rows under two-part keys, in the order given. That order
  // matters, since the id lists are expected to repeat it. An empty list of keys still lays a
  // table, only one without rows.
  template <class Table, class Row>
  void putQuests(const std::vector<std::vector<lang::Int>>& keys) {
    std::vector<std::string> names{"#event", "#position"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, Row>> keyed;
    for (const auto& k : keys) keyed.push_back({{std::to_string(k[0]), std::to_string(k[1])}, Row{}});
    vztest::putTable<Table>(*global->assets, vztest::csvSource<Row>(names, keyed));
  }
  // The unlock flags are all false, so what these tests get back cannot depend on anything being
  // unlocked.
  EventRepository make() { return EventRepository({false, false, false, false}, global, repository, nullptr); }

  // The repository is created from the two members above it, and members are initialized in
  // declaration order, so this order must stay.
  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<q::repository::model::QuestModelRepository> repository =
      q::repository::model::QuestModelRepository::create(saveData, global->assets);
};

TEST_F(EventRepositoryTest, QuestIdsOfEveryEventInTableOrderWhateverIsUnlocked) {
  // A quest id is the event times 1000 plus the position: {12, 2} gives 12 * 1000 + 2 = 12'002.
  putQuests<eq::AdventEventQuestTable, ev::AdventEventQuestValues>({{12, 1}, {12, 2}, {13, 1}});
  // Position 3 is laid before position 1, so a list that sorted its ids would give 4'001 first and
  // fail below.
  putQuests<eq::TowerDungeonEventQuestTable, ev::TowerDungeonEventQuestValues>({{4, 3}, {4, 1}});
  // This table is loaded but has no rows, which gives an empty list. The expert event's table is
  // never laid, and asking for its quests raises error 8013.
  putQuests<eq::StoryEventSingleQuestTable, ev::StoryEventSingleQuestValues>({});
  auto events = make();
  EXPECT_EQ(events.getAllAdventEventQuestIds(), (std::vector<lang::Int>{12'001, 12'002, 13'001}));
  // The event's own quest list sorts; this one keeps the table's order.
  EXPECT_EQ(events.getAllTowerDungeonEventQuestIds(), (std::vector<lang::Int>{4'003, 4'001}));
  EXPECT_TRUE(events.getAllStoryEventQuestIds().empty());
  // A table that is not loaded fails as the container does.
  const auto notLoaded = vztest::raised<vavuzav::error::ClientError>([&] { events.getAllExpertSingleEventQuestIds(); });
  ASSERT_TRUE(notLoaded);
  EXPECT_EQ(notLoaded->code(), 8013);
}

TEST_F(EventRepositoryTest, TheWorldStoryEventTheQuestRulesName) {
  vavuzav::common::data::banner::BannerImageValues banner;
  banner.home_banner_path = "home";
  vztest::putKeyedRows<vavuzav::common::data::banner::BannerImageTable>(
      *global->assets,
      std::vector<std::pair<lang::Int, vavuzav::common::data::banner::BannerImageValues>>{{30, banner}});
  ev::WorldStoryEventValues row;
  row.name = "World";
  row.start_time = vztest::serverAt("2024-05-01 10:00:00");
  // Points to the banner row laid above under 30, so the event's reference can be resolved.
  row.banner_image_id = 30;
  vztest::putKeyedRows<ev::WorldStoryEventTable>(
      *global->assets, std::vector<std::pair<lang::Int, ev::WorldStoryEventValues>>{{5, row}});
  putQuests<eq::WorldStoryEventQuestTable, ev::WorldStoryEventQuestValues>({{5, 1}});
  putQuests<eq::WorldStoryEventBossBattleQuestTable, ev::WorldStoryEventBossBattleQuestValues>({{5, 2}});
  auto events = make();
  // The event is built even though the unlock flags are false, so fetching one by its id does not
  // ask whether it is open.
  EXPECT_EQ(events.getWorldStoryEvent(5)->get_name(), "World");
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { events.getWorldStoryEvent(6); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace

namespace {

using vavuzav::common::data::event::EventListValues;
using vavuzav::common::data::event::GameSystemUnlockCondition;
using E = ev::EventIdKind;
using vztest::serverAt;

// Events of four kinds over one banner: stories 1, 2, 4, 7 and 8, the
// challenge dungeon 3, the advent event 5 and the world story event 6.
// Each runs from May 1st 10:00 to May 10th 10:00, exchangeable until May
// 15th 10:00, but story 4, which ended on May 3rd.
class EventListTest : public ::testing::Test {
 protected:
  // Lays the events, their quests and an empty shop, but not the event list. A test calls list()
  // with the order it needs, and shopSells() again when something is to be on sale.
  EventListTest() {
    vavuzav::common::data::banner::BannerImageValues banner;
    // The one banner has a header image, and the events share it. Whether an event can head the
    // screen therefore depends on its kind in these tests, not on a missing image.
    banner.header_mini_banner_path = lang::Some(std::string("mini"));
    vztest::putKeyedRows<vavuzav::common::data::banner::BannerImageTable>(
        *global->assets,
        std::vector<std::pair<lang::Int, vavuzav::common::data::banner::BannerImageValues>>{{30, banner}});
    std::vector<std::pair<lang::Int, ev::StoryEventValues>> stories;
    for (const lang::Int id : {1, 2, 4, 7, 8}) {
      auto row = eventRow<ev::StoryEventValues>();
      // Only the playable end moves, while the exchangeable end stays on May 15th. On May 5th
      // story 4 can no longer be played but can still be exchanged, which is what tells the two
      // periods apart below.
      if (id == 4) row.playable_end_time = lang::Some(serverAt("2024-05-03 10:00:00"));
      stories.push_back({id, row});
    }
    vztest::putKeyedRows<ev::StoryEventTable>(*global->assets, stories);
    vztest::putKeyedRows<ev::ChallengeDungeonEventTable>(
        *global->assets, std::vector<std::pair<lang::Int, ev::ChallengeDungeonEventValues>>{
                             {3, eventRow<ev::ChallengeDungeonEventValues>()}});
    vztest::putKeyedRows<ev::AdventEventTable>(
        *global->assets,
        std::vector<std::pair<lang::Int, ev::AdventEventValues>>{{5, eventRow<ev::AdventEventValues>()}});
    vztest::putKeyedRows<ev::WorldStoryEventTable>(
        *global->assets,
        std::vector<std::pair<lang::Int, ev::WorldStoryEventValues>>{{6, eventRow<ev::WorldStoryEventValues>()}});
    // One quest for each story, at position 1. The quest ids are 1'001, 2'001, 4'001, 7'001 and
    // 8'001.
    putQuests<eq::StoryEventSingleQuestTable, ev::StoryEventSingleQuestValues>({{1, 1}, {2, 1}, {4, 1}, {7, 1}, {8, 1}});
    putQuests<eq::ChallengeDungeonEventQuestTable, ev::ChallengeDungeonEventQuestValues>({{3, 1}});
    putQuests<eq::AdventEventQuestTable, ev::AdventEventQuestValues>({{5, 1}});
    putQuests<eq::WorldStoryEventQuestTable, ev::WorldStoryEventQuestValues>({{6, 1}});
    putQuests<eq::WorldStoryEventBossBattleQuestTable, ev::WorldStoryEventBossBattleQuestValues>({{6, 2}});
    // An empty shop is still a loaded table, so tests that sell nothing can ask for exchangeable
    // events and get an empty list.
    shopSells({});
  }
  // Fills the fields the event kinds have in common. The times set here are the ones the period
  // tests count from, so a change moves their limits too.
  template <class Row>
  static Row eventRow() {
    Row v;
    v.name = "Event";
    v.start_time = serverAt("2024-05-01 10:00:00");
    v.playable_end_time = lang::Some(serverAt("2024-05-10 10:00:00"));
    v.exchangeable_end_time = lang::Some(serverAt("2024-05-15 10:00:00"));
    v.banner_image_id = 30;
    return v;
  }
  // The two key columns come first in names and the row's own fields follow. The rows keep their
  // default values, since these tests use only the keys.
  template <class Table, class Row>
  void putQuests(const std::vector<std::vector<lang::Int>>& keys) {
    std::vector<std::string> names{"#event", "#position"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, Row>> keyed;
    for (const auto& k : keys) keyed.push_back({{std::to_string(k[0]), std::to_string(k[1])}, Row{}});
    vztest::putTable<Table>(*global->assets, vztest::csvSource<Row>(names, keyed));
  }
  // The event list: each event with its display order and header-banner
  // order, keyed in the order given.
  void list(const std::vector<std::tuple<E, lang::Int, lang::Option<lang::Int>>>& rows) {
    std::vector<std::pair<lang::Int, EventListValues>> keyed;
    for (const auto& [event, order, banner] : rows) {
      // The key is taken from the size before the row is added, so keys run 1, 2, 3 and follow the
      // order of the argument. Events with equal display orders rely on this to keep their places.
      keyed.push_back({static_cast<lang::Int>(keyed.size() + 1), EventListValues{event, order, banner}});
    }
    vztest::putKeyedRows<vavuzav::common::data::event::EventListTable>(*global->assets, keyed);
  }
  // Lays one shop row for each event given, with only the event filled in. A row that names an
  // event is what gives that event something to exchange. The order of the rows does not decide
  // the order of the results.
  void shopSells(const std::vector<E>& events) {
    std::vector<std::pair<lang::Int, vavuzav::common::data::shop::EventItemShopValues>> rows;
    for (const auto& event : events) {
      vavuzav::common::data::shop::EventItemShopValues row;
      row.event = event;
      rows.push_back({static_cast<lang::Int>(rows.size() + 1), row});
    }
    vztest::putKeyedRows<vavuzav::common::data::shop::EventItemShopTable>(*global->assets, rows);
  }
  // By default everything is unlocked. In these tests a false first flag empties the filtered
  // lists, as during the tutorial, and a false second flag locks the challenge dungeon.
  EventRepository make(GameSystemUnlockCondition unlocked = {true, true, true, true}) {
    return EventRepository(unlocked, global, repository, nullptr);
  }
  // Reduces events to their ids and keeps their order, so a comparison with a plain vector checks
  // the sorting as well as the contents.
  static std::vector<E> idsOf(const EventRepository::Events& events) {
    std::vector<E> ids;
    for (const auto& event : events) ids.push_back(event->getEventId());
    return ids;
  }

  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<q::repository::model::QuestModelRepository> repository =
      q::repository::model::QuestModelRepository::create(saveData, global->assets);
  // Lies inside the playable period of the events laid above except story 4, and inside the
  // exchangeable period of story 4 as well.
  const vavuzav::common::time::AppTime may5 = serverAt("2024-05-05 10:00:00");
};

TEST_F(EventListTest, ListsInDisplayOrderFilteredByPeriodAndUnlock) {
  // The display orders are 3, 10, 5, 7 and 5, so sorting from high to low gives stories 2 and 4,
  // dungeon 3, then stories 7 and 1.
  list({{E::StoryEvent{{1}}, 3, lang::None},
        {E::StoryEvent{{2}}, 10, lang::None},
        {E::ChallengeDungeonEvent{{3}}, 5, lang::None},
        {E::StoryEvent{{4}}, 7, lang::None},
        {E::StoryEvent{{7}}, 5, lang::None}});
  // The sales are laid in the order 4, 3, 2, while the result is expected as 2, 4, so it follows
  // the display order and not the shop's rows.
  shopSells({E::StoryEvent{{4}}, E::ChallengeDungeonEvent{{3}}, E::StoryEvent{{2}}});
  const auto events = make({true, false, true, true});
  // Higher orders first; equal orders (3 and 7 at 5) keep the table's order.
  const std::vector<E> all{E::StoryEvent{{2}}, E::StoryEvent{{4}}, E::ChallengeDungeonEvent{{3}}, E::StoryEvent{{7}},
                           E::StoryEvent{{1}}};
  // The plain lists apply no filter: the ended story 4 and the locked dungeon are both in them.
  EXPECT_EQ(events.getAllEventIds(), all);
  EXPECT_EQ(idsOf(events.getAllEvents()), all);
  // The locked dungeon is viewable, not playable; the ended story neither.
  EXPECT_EQ(idsOf(events.getViewableEvents(may5)),
            (std::vector<E>{E::StoryEvent{{2}}, E::ChallengeDungeonEvent{{3}}, E::StoryEvent{{7}}, E::StoryEvent{{1}}}));
  EXPECT_EQ(idsOf(events.getPlayableEvents(may5)),
            (std::vector<E>{E::StoryEvent{{2}}, E::StoryEvent{{7}}, E::StoryEvent{{1}}}));
  // This list looks at the period alone. It keeps story 4, whose playing time is over, the locked
  // dungeon, and stories 1 and 7, which have nothing on sale.
  EXPECT_EQ(idsOf(events.getEventsWithinExchangeablePeriod(may5)), all);
  // Something to exchange, unlocked: not the dungeon, not the stories 1, 7.
  EXPECT_EQ(idsOf(events.getExchangeableEvents(may5)), (std::vector<E>{E::StoryEvent{{2}}, E::StoryEvent{{4}}}));
  // With 2 the answer holds the story events that can be played now, still in display order,
  // without the ended story 4 and the dungeon. With 4 nothing in this list qualifies.
  EXPECT_EQ(idsOf(events.getAvailableSpecificEvents(may5, 2)),
            (std::vector<E>{E::StoryEvent{{2}}, E::StoryEvent{{7}}, E::StoryEvent{{1}}}));
  EXPECT_TRUE(events.getAvailableSpecificEvents(may5, 4).empty());
}

TEST_F(EventListTest, ExchangeablePeriodHoldsFromItsFirstSecondToItsLast) {
  // Story 4 stopped being playable on May 3rd, so a true answer on May 15th can only come from the
  // exchangeable end.
  list({{E::StoryEvent{{4}}, 1, lang::None}});
  const auto events = make();
  // The limits are whole seconds: the period opens at 10:00:00.000 on May 1st, and its last second
  // counts to the end, so 10:00:00.999 on May 15th is inside and 10:00:01.000 is not.
  const struct {
    const char* at;
    double ms;
    bool within;
  } cases[] = {
      {"2024-05-01 09:59:59", 999, false},
      {"2024-05-01 10:00:00", 0, true},
      {"2024-05-15 10:00:00", 999, true},
      {"2024-05-15 10:00:01", 0, false},
  };
  for (const auto& c : cases) {
    // True inside the period, whatever the name says.
    EXPECT_EQ(events.isBeforeExchangeablePeriod(E::StoryEvent{{4}}, serverAt(c.at, c.ms)), c.within) << c.at;
  }
  // Story 1 has a row, and May 5th lies within its period, but it is not in the list laid above.
  // An event outside the list gets false, not an error.
  EXPECT_FALSE(events.isBeforeExchangeablePeriod(E::StoryEvent{{1}}, may5));
}

TEST_F(EventListTest, LockedEventsAndIgnoredPeriods) {
  // The orders already fall from 3 to 1, so the results below appear in the order written here.
  list({{E::StoryEvent{{4}}, 3, lang::None},
        {E::ChallengeDungeonEvent{{3}}, 2, lang::None},
        {E::AdventEvent{{5}}, 1, lang::Some(lang::Int{1})}});
  shopSells({E::StoryEvent{{4}}, E::ChallengeDungeonEvent{{3}}});
  // During the tutorial the event lists are empty while the builders and
  // the plain lists still answer.
  const auto locked = make({false, true, true, true});
  EXPECT_TRUE(locked.getViewableEvents(may5).empty());
  EXPECT_TRUE(locked.getPlayableEvents(may5).empty());
  EXPECT_TRUE(locked.getExchangeableEvents(may5).empty());
  EXPECT_TRUE(locked.getEventForBossBattleHeaderBanner(may5).isNone());
  EXPECT_EQ(locked.getAllEvents().size(), 3U);
  // The exchangeable period is checked without the unlock flags, so the three events stay in this
  // list while getExchangeableEvents is empty.
  EXPECT_EQ(locked.getEventsWithinExchangeablePeriod(may5).size(), 3U);
  EXPECT_TRUE(locked.isBeforeExchangeablePeriod(E::StoryEvent{{4}}, may5));
  // Story 7 is not in the event list at all. Fetching by id goes to the story table, so neither
  // the list nor the tutorial flag holds it back.
  EXPECT_EQ(locked.getStoryEvent(7)->getEventId(), (E::StoryEvent{{7}}));

  // Ignoring periods, long after every end: every event is viewable, every
  // unlocked one playable; the exchangeable period still counts.
  global->assets->ignoreQuestPeriod = true;
  // June 1st is past both the playable end on May 10th and the exchangeable end on May 15th, so
  // only the switch can let an event through.
  const auto later = serverAt("2024-06-01 10:00:00");
  const auto dungeonLocked = make({true, false, true, true});
  EXPECT_EQ(idsOf(dungeonLocked.getViewableEvents(later)),
            (std::vector<E>{E::StoryEvent{{4}}, E::ChallengeDungeonEvent{{3}}, E::AdventEvent{{5}}}));
  EXPECT_EQ(idsOf(dungeonLocked.getPlayableEvents(later)), (std::vector<E>{E::StoryEvent{{4}}, E::AdventEvent{{5}}}));
  // Story 4 is unlocked and on sale, so the period alone empties this list in June. Asked for May
  // 5th, the same repository returns it, while the dungeon drops out as locked and the advent
  // event has nothing on sale.
  EXPECT_TRUE(dungeonLocked.getExchangeableEvents(later).empty());
  EXPECT_EQ(idsOf(dungeonLocked.getExchangeableEvents(may5)), (std::vector<E>{E::StoryEvent{{4}}}));
}

TEST_F(EventListTest, AnEmptyListListsNothing) {
  // The list table is loaded without rows, and everything is unlocked, so the empty answers come
  // from the list and not from a lock or a failed load.
  list({});
  const auto events = make();
  EXPECT_TRUE(events.getAllEvents().empty());
  EXPECT_TRUE(events.getViewableEvents(may5).empty());
  EXPECT_TRUE(events.getPlayableEvents(may5).empty());
  EXPECT_TRUE(events.getExchangeableEvents(may5).empty());
  EXPECT_TRUE(events.getEventForBossBattleHeaderBanner(may5).isNone());
}

TEST_F(EventListTest, HeaderBannerTakesTheHighestOrderAmongKindsWithABanner) {
  // The story event's higher order is passed over: its kind has no header
  // banner; rows without an order come after every row with one.
  list({{E::StoryEvent{{8}}, 20, lang::None},
        {E::WorldStoryEvent{{6}}, 1, lang::Some(lang::Int{3})},
        {E::StoryEvent{{7}}, 1, lang::Some(lang::Int{9})},
        {E::AdventEvent{{5}}, 1, lang::Some(lang::Int{5})}});
  // The banner's row holds at the global logic's time, not the one asked.
  global->now = may5;
  const auto events = make();
  const auto chosen = events.getEventForBossBattleHeaderBanner(may5);
  ASSERT_TRUE(chosen.isSome());
  EXPECT_EQ(chosen.get()->getEventId(), (E::AdventEvent{{5}}));
  // The text is the header image laid in the constructor under banner 30, which the advent event
  // refers to.
  EXPECT_EQ(events.getEventBannerFromEventLogic(*chosen.get()), lang::Some(std::string("mini")));
  // Story 7 uses the same banner row with its header image, so this false comes from the event's
  // kind.
  EXPECT_FALSE(events.isEventBannerExistingEvent(*events.getStoryEvent(7)));
  // Once the events have ended nothing heads the screen, unless periods are
  // ignored.
  EXPECT_TRUE(events.getEventForBossBattleHeaderBanner(serverAt("2024-05-11 10:00:00")).isNone());
  // May 11th is after the playable end but before the exchangeable end, so the banner follows the
  // playable period. The same repository answers differently after this line, so the switch is
  // read at each call and not kept from construction.
  global->assets->ignoreQuestPeriod = true;
  EXPECT_TRUE(events.getEventForBossBattleHeaderBanner(serverAt("2024-05-11 10:00:00")).isSome());
}

TEST_F(EventListTest, TheEventOfARangeOrOfAQuest) {
  using R = q::id::QuestRangeReferenceIdKind;
  // No event list is laid in this test, so finding the event of a range works from the events' own
  // tables.
  const auto events = make();
  // The first part of the range is the event and the second a narrower part within it, left open
  // here. The event alone is enough to find story 7.
  const auto story = events.getEventFromRange(R::StoryEventSingle{lang::Some(lang::Int{7}), lang::None});
  ASSERT_TRUE(story.isSome());
  EXPECT_EQ(story.get()->getEventId(), (E::StoryEvent{{7}}));
  // A boss battle range has its own constructor but leads back to the world story event that owns
  // the battles.
  const auto boss = events.getEventFromRange(R::WorldStoryEventBossBattle{lang::Some(lang::Int{6}), lang::None});
  ASSERT_TRUE(boss.isSome());
  EXPECT_EQ(boss.get()->getEventId(), (E::WorldStoryEvent{{6}}));
  // A range that belongs to no single event is a normal case and gives None, as does the combined
  // range of several event kinds below.
  EXPECT_TRUE(events.getEventFromRange(R::Main{}).isNone());
  EXPECT_TRUE(events.getEventFromRange(R::DailyWeekEventAndDailyExpManaEventAndChallengeDungeonEventAndTowerDungeonEvent{})
                  .isNone());
  // This range is of an event kind but leaves the event open, so there is no one event to return.
  // It raises error 2750 and does not answer None.
  const auto everyEvent = vztest::raised<vavuzav::error::ClientError>(
      [&] { events.getEventFromRange(R::AdventEvent{lang::None, lang::None}); });
  ASSERT_TRUE(everyEvent);
  EXPECT_EQ(everyEvent->code(), 2750);

  using G = q::id::QuestIdGroupKind;
  using S = q::id::SingleQuestIdKind;
  // The event is the quest id divided by 1000 without the remainder, so 7'003 gives 7. The fixture
  // has no quest 7'003, only 7'001, so the conversion does not look the quest up.
  EXPECT_EQ(EventRepository::convertQuestIdGroupToEventId(G::Single{S::StoryEvent{{7'003}}}), (E::StoryEvent{{7}}));
  EXPECT_EQ(EventRepository::convertQuestIdGroupToEventId(G::Multi{q::id::MultiQuestIdKind::WorldStoryEventBossBattle{{6'002}}}),
            (E::WorldStoryEvent{{6}}));
  // A quest outside the events raises an error here, while getEventFromRange answers None for the
  // main range. Callers must sort out such quests before converting.
  const auto notEvent = vztest::raised<vavuzav::error::ClientError>(
      [&] { EventRepository::convertQuestIdGroupToEventId(G::Single{S::Normal{{1'001'001}}}); });
  ASSERT_TRUE(notEvent);
  EXPECT_EQ(notEvent->code(), 2930);
}

}  // namespace
