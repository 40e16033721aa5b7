// The event kinds with quest lists over hand-laid tables: quest ids in
// ascending position while the entry keeps its stored order, quests built
// by the kind's class, the open weekdays of the game day, the answers the
// kinds do not have (2703, 2705, none), the dungeons' own unlock, the
// auto-played story quest's id, the drops without gaps and the failures of
// a missing row or entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/event/AdventEventLogic.hpp"
#include "vavuzav/common/data/quest/event/ChallengeDungeonEventLogic.hpp"
#include "vavuzav/common/data/quest/event/DailyWeekEventLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/StoryEventLogic.hpp"
#include "vavuzav/common/data/quest/event/TowerDungeonEventLogic.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/StoryEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/support/QuestRowAssets.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace ev = q::event;
namespace eq = q::event::quests;
using vavuzav::common::data::banner::BannerImageTable;
using vavuzav::common::data::banner::BannerImageValues;
using vavuzav::error::ClientError;
using vavuzav::master::generated::ItemId;
using vztest::serverAt;

// Fills the columns the event kinds share. The banner id 30 has to match the row laid by the
// fixture, because an event looks up its banner as it is made. No end times are set here, so a
// test that needs an end adds it itself.
template <class Row>
Row eventRow(const std::string& name) {
  Row v;
  v.string_id = name;
  v.name = name;
  v.start_time = serverAt("2024-05-01 10:00:00");
  v.banner_image_id = 30;
  return v;
}

// A start of 0 ms lies far before the dates the tests ask about, so a quest counts as begun unless
// a later start is passed.
template <class Row>
Row questRow(const std::string& name, double start = 0) {
  Row v;
  v.name = name;
  v.start_time = vavuzav::common::time::AppTime::make(start);
  return v;
}

class EventKindLogicTest : public ::testing::Test {
 protected:
  // The member initialisers below have already run when this body starts, so `global` and its
  // assets exist. The banner row goes in first because the events in these tests all refer to it.
  EventKindLogicTest() {
    BannerImageValues banner;
    banner.home_banner_path = "home";
    vztest::putKeyedRows<BannerImageTable>(*global->assets,
                                           std::vector<std::pair<lang::Int, BannerImageValues>>{{30, banner}});
  }
  // Rows under event id and position, in the order given.
  template <class Table, class Row>
  void putQuests(const std::vector<std::pair<std::vector<lang::Int>, Row>>& rows) {
    // The two key columns come first, then the row's own fields in the order of kFieldNames. The
    // header must agree with the keys and fields that csvSource writes out for each row.
    std::vector<std::string> names{"#event", "#position"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, Row>> keyed;
    // Each key list needs at least two numbers, event id and then position, since both are read
    // without a length check. Rows are copied in the given order and not sorted, which is what
    // lets a test tell stored order from position order.
    for (const auto& [keys, row] : rows) keyed.push_back({{std::to_string(keys[0]), std::to_string(keys[1])}, row});
    vztest::putTable<Table>(*global->assets, vztest::csvSource<Row>(names, keyed));
  }
  // Lays a table holding this one event row, keyed by its id.
  template <class Table, class Row>
  void putEvent(lang::Int id, const Row& row) {
    vztest::putKeyedRows<Table>(*global->assets, std::vector<std::pair<lang::Int, Row>>{{id, row}});
  }
  // Lay the event row and its quest rows before calling this: the logic reads them while it is
  // constructed, so a missing one throws from here and not from a later query.
  template <class Logic>
  std::shared_ptr<Logic> make(lang::Int id) {
    return std::make_shared<Logic>(id, repository, global);
  }

  // Declaration order matters for these members. The repository is built from the save data and
  // from the assets of `global`, so both must be initialised before it.
  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<q::repository::model::QuestModelRepository> repository =
      q::repository::model::QuestModelRepository::create(saveData, global->assets);
};

TEST_F(EventKindLogicTest, QuestIdsInPositionOrderWhileTheEntryKeepsItsOrder) {
  using Rows = std::vector<std::pair<std::vector<lang::Int>, ev::StoryEventSingleQuestValues>>;
  // The rows are stored as 3, 10, 1, 2 on purpose. Position 10 also separates numeric order from
  // text order, in which "10" would come before "2". Position 2 starts at 5e12 ms, more than a
  // century after the date asked about below.
  putQuests<eq::StoryEventSingleQuestTable>(Rows{{{12, 3}, questRow<ev::StoryEventSingleQuestValues>("Three")},
                                                 {{12, 10}, questRow<ev::StoryEventSingleQuestValues>("Ten")},
                                                 {{12, 1}, questRow<ev::StoryEventSingleQuestValues>("One")},
                                                 {{12, 2}, questRow<ev::StoryEventSingleQuestValues>("Two", 5e12)}});
  auto row = eventRow<ev::StoryEventValues>("Story");
  // Only slots 2 and 4 are filled, so the drop list must close up to 22 and 44 without
  // placeholders.
  row.drop_item_id_list.item_2 = lang::Some(ItemId{22});
  row.drop_item_id_list.item_4 = lang::Some(ItemId{44});
  // The row stores a position, not a quest id. The event turns it into the composite id 12 * 1000
  // + 1 = 12001.
  row.auto_play_story_quest_id = lang::Some(lang::Int{1});
  putEvent<ev::StoryEventTable>(12, row);
  const auto event = make<ev::StoryEventLogic>(12);
  EXPECT_EQ(event->getSingleQuestIds(), (std::vector<lang::Int>{12'001, 12'002, 12'003, 12'010}));
  // Sorting the ids must not reorder the shared table entry itself, so its keys are still expected
  // as they were stored.
  EXPECT_EQ(event->singleQuestTable->rawKeys(), (std::vector<lang::Int>{3, 10, 1, 2}));
  std::vector<std::string> names;
  for (const auto& quest : event->getSingleQuests()) {
    const q::common::QuestLogic& logic = *quest;
    // typeid on a reference to a polymorphic object gives its dynamic type, so this checks the
    // class that was really built and not the declared pointer type.
    EXPECT_EQ(typeid(logic), typeid(eq::StoryEventSingleQuestLogic));
    names.push_back(quest->get_rawName());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "Three", "Ten"}));
  // Position 2 has not begun: listed, but not viewable.
  EXPECT_EQ(event->getViewableSingleQuests(vztest::QuestRowPlayer{}, serverAt("2024-05-02 10:00:00")).size(), 3U);
  EXPECT_EQ(event->dropItemIdList, (std::vector<ItemId>{{22}, {44}}));
  ASSERT_TRUE(event->get_autoPlayStoryQuestId().isSome());
  EXPECT_EQ(event->get_autoPlayStoryQuestId().get(), 12'001);
  EXPECT_EQ(event->getEventId(), (ev::EventIdKind::StoryEvent{{12}}));
  EXPECT_TRUE(event->toDetail().is<ev::EventLogicKind::StoryEvent>());

  // A row without an entry, or no row, fails as it is made.
  putEvent<ev::StoryEventTable>(13, row);
  // Event 13 has a row but no quests, and 99 has neither. Both must end in the same code.
  for (const lang::Int missing : {13, 99}) {
    const auto e = vztest::raised<ClientError>([&] { make<ev::StoryEventLogic>(missing); });
    ASSERT_TRUE(e) << missing;
    EXPECT_EQ(e->code(), 8601);
  }
}

TEST_F(EventKindLogicTest, DayOfWeekEventIsOpenOnItsGameDays) {
  auto row = eventRow<ev::DailyWeekEventValues>("Monday");
  // The end falls well after the first times asked about, so the answers around 7 May depend on
  // the weekday and not on the end.
  row.playable_end_time = lang::Some(serverAt("2024-05-20 10:00:00"));
  row.exchangeable_end_time = row.playable_end_time;
  row.open_day.monday = true;
  putEvent<ev::DailyWeekEventTable>(4, row);
  // The quest row is present, so the failure to list quests at the end of this test cannot come
  // from a missing entry.
  putQuests<eq::DailyWeekEventQuestTable>(std::vector<std::pair<std::vector<lang::Int>, ev::DailyWeekEventQuestValues>>{
      {{4, 1}, questRow<ev::DailyWeekEventQuestValues>("Daily")}});
  const auto event = make<ev::DailyWeekEventLogic>(4);
  // 7 May 2024 is a Tuesday: until 05:00 it is still Monday's game day.
  EXPECT_TRUE(event->isWithinPeriod(serverAt("2024-05-07 04:59:59")));
  // The exchange period includes this moment too, as Monday's game day has one second left.
  EXPECT_TRUE(event->isWithinExchangeablePeriod(serverAt("2024-05-07 04:59:59")));
  EXPECT_FALSE(event->isWithinPeriod(serverAt("2024-05-07 05:00:00")));
  // Browsing is not tied to the open weekday: the same Tuesday moment that closes play leaves the
  // event browsable.
  EXPECT_TRUE(event->isWithinBrowsablePeriod(serverAt("2024-05-07 05:00:00")));
  // An open Monday past the end.
  EXPECT_FALSE(event->isWithinPeriod(serverAt("2024-05-27 10:00:00")));
  // No label appears even though the event is open and has an end, so an end time alone does not
  // bring one for this kind.
  EXPECT_TRUE(event->getRemainingTimeLabel(serverAt("2024-05-07 04:59:59"), false).isNone());
  EXPECT_TRUE(event->get_logoImage().isNone());
  // This kind throws for the flash frame, where others may answer None. A caller has to expect the
  // error, whose message names the event kind.
  const auto flash = vztest::raised<ClientError>([&] { event->getFlashFrameReference(); });
  ASSERT_TRUE(flash);
  EXPECT_EQ(flash->code(), 2703);
  EXPECT_EQ(flash->messageText(), "尝试启动活动举办期间未设定的活动。: DailyWeekEvent");
  // Its quests wait for the server's draw.
  const auto notDrawn = vztest::raised<ClientError>([&] { event->getSingleQuests(); });
  ASSERT_TRUE(notDrawn);
  EXPECT_EQ(notDrawn->code(), 2760);
}

TEST_F(EventKindLogicTest, WorldStoryHasNoHeaderAndReadsBothQuestTables) {
  auto row = eventRow<ev::WorldStoryEventValues>("World");
  row.logo_image = "logo";
  putEvent<ev::WorldStoryEventTable>(5, row);
  putQuests<eq::WorldStoryEventQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::WorldStoryEventQuestValues>>{
          {{5, 1}, questRow<ev::WorldStoryEventQuestValues>("Chapter")}});
  // The boss-battle table holds another event only.
  auto boss = questRow<ev::WorldStoryEventBossBattleQuestValues>("Boss");
  boss.battle_field_data_id.value = "fd_boss";
  putQuests<eq::WorldStoryEventBossBattleQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::WorldStoryEventBossBattleQuestValues>>{{{6, 1}, boss}});
  // Event 5 has its own row and an ordinary quest, yet it cannot be made: an entry in the
  // boss-battle table is required as well.
  const auto noBoss = vztest::raised<ClientError>([&] { make<ev::WorldStoryEventLogic>(5); });
  ASSERT_TRUE(noBoss);
  EXPECT_EQ(noBoss->code(), 8601);
  // With an entry for event 5 laid, the same id succeeds through the same repository, so the
  // failed attempt above does not block a later one.
  putQuests<eq::WorldStoryEventBossBattleQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::WorldStoryEventBossBattleQuestValues>>{{{5, 2}, boss}});
  const auto event = make<ev::WorldStoryEventLogic>(5);
  // The two tables feed separate lists. Boss position 2 gives 5 * 1000 + 2 = 5002, and it does not
  // appear among the single quests, which hold 5001 alone.
  EXPECT_EQ(event->getBossBattleQuestIds(), (std::vector<lang::Int>{5'002}));
  EXPECT_EQ(event->getSingleQuestIds(), (std::vector<lang::Int>{5'001}));
  EXPECT_EQ(event->get_logoImage().getOr(""), "logo");
  EXPECT_TRUE(event->get_autoPlayStoryQuestId().isNone());
  // The header is refused with an error, not an empty string, so code that handles events of mixed
  // kinds must not ask for it blindly.
  const auto header = vztest::raised<ClientError>([&] { event->get_headerBackgroundImage(); });
  ASSERT_TRUE(header);
  EXPECT_EQ(header->code(), 2705);
  EXPECT_EQ(header->messageText(), "WorldStoryEvent 不支持 headerBackgroundImage ");
  // The face the quest texts know it by answers its name.
  const q::repository::WorldStoryEventPeek& face = *event;
  EXPECT_EQ(face.get_name(), "World");
}

TEST_F(EventKindLogicTest, DungeonsAskTheirOwnGameSystem) {
  putEvent<ev::ChallengeDungeonEventTable>(2, eventRow<ev::ChallengeDungeonEventValues>("Challenge"));
  putQuests<eq::ChallengeDungeonEventQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::ChallengeDungeonEventQuestValues>>{
          {{2, 1}, questRow<ev::ChallengeDungeonEventQuestValues>("Floor")}});
  putEvent<ev::TowerDungeonEventTable>(3, eventRow<ev::TowerDungeonEventValues>("Tower"));
  auto story = questRow<ev::TowerDungeonEventQuestValues>("Story");
  // The story row keeps the default kind, and this one is made a battle explicitly. That
  // difference is what the battle filter below works on.
  auto battle = questRow<ev::TowerDungeonEventQuestValues>("Battle");
  battle.kind = q::common::TowerNoClearRankQuestKind::Battle{{}};
  // Copied after the kind was set, so it is a battle as well and can be left out only because of
  // its end, 10 ms after the epoch.
  auto ended = battle;
  ended.end_time = lang::Some(vavuzav::common::time::AppTime::make(10));
  putQuests<eq::TowerDungeonEventQuestTable>(
      std::vector<std::pair<std::vector<lang::Int>, ev::TowerDungeonEventQuestValues>>{
          {{3, 4}, battle}, {{3, 1}, story}, {{3, 2}, ended}, {{3, 3}, battle}});
  const auto challenge = make<ev::ChallengeDungeonEventLogic>(2);
  const auto tower = make<ev::TowerDungeonEventLogic>(3);
  EXPECT_EQ(tower->getEventId(), (ev::EventIdKind::TowerDungeonEvent{{3}}));
  EXPECT_TRUE(challenge->isUnlocked());
  // The same two event objects are used throughout, so a changed lock set must show at once: the
  // answer is worked out on each call and not kept from construction.
  global->locked = {"challenge_dungeon"};
  EXPECT_FALSE(challenge->isUnlocked());
  EXPECT_TRUE(tower->isUnlocked());
  // Assignment replaces the whole set, so the earlier challenge lock is gone and only the tower's
  // remains.
  global->locked = {"tower_dungeon"};
  EXPECT_FALSE(tower->isUnlocked());
  // The general event unlock is the repository's to ask.
  global->locked = {"event"};
  EXPECT_TRUE(challenge->isUnlocked());
  EXPECT_TRUE(challenge->getDisplayRemainingExchangeableTime(serverAt("2024-05-02 10:00:00")).isNone());

  std::vector<lang::Int> battles;
  // Of the stored positions 4, 1, 2, 3, the first is no battle and the second has ended. Positions
  // 3 and 4 remain and come out in position order, not in the stored order 4, 3.
  for (const auto& quest : tower->getWithinPeriodSingleBattleQuests(serverAt("2024-05-02 10:00:00"))) {
    battles.push_back(q::id::QuestIdGroupKindTools::toAnyQuestId(quest->get_idGroup()));
  }
  EXPECT_EQ(battles, (std::vector<lang::Int>{3'003, 3'004}));
}

}  // namespace
