// The event repository's quest-id lists over hand-laid quest tables: every
// event quest of a kind in table order (event keys, then position keys,
// unsorted), whatever is unlocked; and the world story event the quest
// rules read the name of.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace ev = q::event;
namespace eq = q::event::quests;
using vavuzav::common::data::event::EventRepository;

class EventRepositoryTest : public ::testing::Test {
 protected:
  template <class Table, class Row>
  void putQuests(const std::vector<std::vector<lang::Int>>& keys) {
    std::vector<std::string> names{"#event", "#position"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, Row>> keyed;
    for (const auto& k : keys) keyed.push_back({{std::to_string(k[0]), std::to_string(k[1])}, Row{}});
    global->assets->put<Table>(vztest::csvSource<Row>(names, keyed));
  }
  EventRepository make() { return EventRepository({false, false, false, false}, global, repository, nullptr); }

  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<q::repository::model::QuestModelRepository> repository =
      q::repository::model::QuestModelRepository::create(saveData, global->assets);
};

TEST_F(EventRepositoryTest, QuestIdsOfEveryEventInTableOrderWhateverIsUnlocked) {
  putQuests<eq::AdventEventQuestTable, ev::AdventEventQuestValues>({{12, 1}, {12, 2}, {13, 1}});
  putQuests<eq::TowerDungeonEventQuestTable, ev::TowerDungeonEventQuestValues>({{4, 3}, {4, 1}});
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
  row.banner_image_id = 30;
  vztest::putKeyedRows<ev::WorldStoryEventTable>(
      *global->assets, std::vector<std::pair<lang::Int, ev::WorldStoryEventValues>>{{5, row}});
  putQuests<eq::WorldStoryEventQuestTable, ev::WorldStoryEventQuestValues>({{5, 1}});
  putQuests<eq::WorldStoryEventBossBattleQuestTable, ev::WorldStoryEventBossBattleQuestValues>({{5, 2}});
  auto events = make();
  EXPECT_EQ(events.getWorldStoryEvent(5)->get_name(), "World");
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { events.getWorldStoryEvent(6); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
