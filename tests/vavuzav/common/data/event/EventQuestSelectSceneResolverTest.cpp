// Where an event's quests are selected, over events built from hand-laid
// rows: the single-play and co-op selects by kind (a folder read for the
// expert single event alone), the back history, and the folder of a quest.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointTables.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/event/EventQuestSelectSceneResolver.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/quest/event/AdventEventLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventLogic.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventTables.hpp"
#include "vavuzav/common/data/quest/event/StoryEventLogic.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoading.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace ev = q::event;
namespace eq = q::event::quests;
using vavuzav::common::data::event::EventQuestSelectSceneResolver;
using Scene = vavuzav::common::data::scene::SceneKind;
using Target = vavuzav::common::data::scene::ChangeSceneOrLoading;
using Loading = vavuzav::common::data::scene::LoadingTaskKind;
using vztest::serverAt;

// Lays one small world for both tests: one event of each of four kinds, their quests and a shared
// banner. The resolver's methods are static, so the fixture only supplies the event details and
// the quest repository they are given.
class EventQuestSelectSceneResolverTest : public ::testing::Test {
 protected:
  // The members are initialized before this body runs, so the repositories already exist when the
  // tables are laid. They find the rows because they look them up when asked, not when they are
  // built.
  EventQuestSelectSceneResolverTest() {
    vavuzav::common::data::banner::BannerImageValues banner;
    banner.home_banner_path = "home";
    // The key 30 is the banner id that row() writes into each event, so the two must change
    // together.
    vztest::putKeyedRows<vavuzav::common::data::banner::BannerImageTable>(
        *global->assets,
        std::vector<std::pair<lang::Int, vavuzav::common::data::banner::BannerImageValues>>{{30, banner}});
    put<ev::StoryEventTable>(2, row<ev::StoryEventValues>());
    put<ev::AdventEventTable>(5, row<ev::AdventEventValues>());
    put<ev::WorldStoryEventTable>(6, row<ev::WorldStoryEventValues>());
    auto expert = row<ev::ExpertSingleEventValues>();
    // The expert event refers to challenge point 7, whose row is laid just below. The two numbers
    // have to agree.
    expert.daily_challenge_point_id = 7;
    put<ev::ExpertSingleEventTable>(1, expert);
    put<vavuzav::common::data::challengePoint::DailyChallengePointTable>(
        7, vavuzav::common::data::challengePoint::DailyChallengePointValues{});
    // Each key pair is an event and a position within it, so {2, 1} is the first quest of story
    // event 2, with the id 2'001.
    quests<eq::StoryEventSingleQuestTable, ev::StoryEventSingleQuestValues>({{2, 1}});
    quests<eq::AdventEventQuestTable, ev::AdventEventQuestValues>({{5, 1}});
    quests<eq::WorldStoryEventQuestTable, ev::WorldStoryEventQuestValues>({{6, 1}});
    quests<eq::WorldStoryEventBossBattleQuestTable, ev::WorldStoryEventBossBattleQuestValues>({{6, 2}});
    // This table is laid by hand because quests() writes default rows only, and the folder test
    // needs a quest with folder 3. Its keys "1" and "4" make the quest id 1'004.
    std::vector<std::string> names{"#event", "#position"};
    for (const auto name : ev::ExpertSingleEventQuestValues::kFieldNames) names.emplace_back(name);
    ev::ExpertSingleEventQuestValues quest;
    quest.folder_id = 3;
    vztest::putTable<eq::ExpertSingleEventQuestTable>(
        *global->assets, vztest::csvSource<ev::ExpertSingleEventQuestValues>(names, {{{"1", "4"}, quest}}));
  }
  // Gives an event row the two fields these tests need, a start time and a banner. It is a
  // template because the row types are separate structs that share these field names.
  template <class Row>
  static Row row() {
    Row v;
    v.start_time = serverAt("2024-05-01 10:00:00");
    v.banner_image_id = 30;
    return v;
  }
  // Lays a table that holds this single row under the given id.
  template <class Table, class Row>
  void put(lang::Int id, const Row& r) {
    vztest::putKeyedRows<Table>(*global->assets, std::vector<std::pair<lang::Int, Row>>{{id, r}});
  }
  // Lays a quest table keyed by two columns. The names list the key columns first and the row's
  // fields after them, in the order of kFieldNames. Each entry of keys must hold at least two
  // numbers, since k[0] and k[1] are read without a check.
  template <class Table, class Row>
  void quests(const std::vector<std::vector<lang::Int>>& keys) {
    std::vector<std::string> names{"#event", "#position"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, Row>> keyed;
    for (const auto& k : keys) keyed.push_back({{std::to_string(k[0]), std::to_string(k[1])}, Row{}});
    vztest::putTable<Table>(*global->assets, vztest::csvSource<Row>(names, keyed));
  }
  // The resolver takes the detailed kind and not the id, so the event is first built from its row.
  // An id without a row in the fixture cannot be used here.
  ev::EventLogicKind kind(const ev::EventIdKind& id) const { return events.get(id)->toDetail(); }

  // Members are initialized in the order they are declared: the repository needs the save data and
  // the assets of global, and events needs both global and the repository. Moving one of them up
  // would hand over something not yet built.
  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<q::repository::model::QuestModelRepository> repository =
      q::repository::model::QuestModelRepository::create(saveData, global->assets);
  vavuzav::common::data::event::EventRepository events{{true, true, true, true}, global, repository, nullptr};
};

TEST_F(EventQuestSelectSceneResolverTest, SelectsAndHistoryByKind) {
  using E = ev::EventIdKind;
  const lang::Option<lang::Int> folder3 = lang::Some(lang::Int{3});
  // Each row holds the event, the folder asked for, the single-play target and the history
  // expected behind it. The expert event appears twice, because the folder decides between its
  // quest select and its boss select.
  const struct {
    E event;
    lang::Option<lang::Int> folder;
    Target single;
    std::vector<Scene> history;
  } cases[] = {
      {E::AdventEvent{{5}}, lang::None, Target::Scene{Scene(Scene::AdventEventQuestSelect{{5}})}, {Scene::EventTop{}}},
      // A folder given with another kind is ignored.
      {E::StoryEvent{{2}}, folder3, Target::Scene{Scene(Scene::StoryEventQuestSelect{{2}})}, {Scene::EventTop{}}},
      {E::WorldStoryEvent{{6}}, lang::None, Target::Scene{Scene(Scene::WorldStoryEventQuestSelect{{6}, false})},
       {Scene::EventTop{}}},
      {E::ExpertSingleEvent{{1}}, folder3, Target::Scene{Scene(Scene::ExpertSingleEventQuestSelect{{1}, {3}})},
       {Scene::EventTop{}, Scene::ExpertSingleEventBossSelect{{1}}}},
      {E::ExpertSingleEvent{{1}}, lang::None, Target::Scene{Scene(Scene::ExpertSingleEventBossSelect{{1}})},
       {Scene::EventTop{}, Scene::ExpertSingleEventBossSelect{{1}}}},
  };
  for (const auto& c : cases) {
    const auto event = kind(c.event);
    EXPECT_EQ(EventQuestSelectSceneResolver::resolveSingleQuestSelectScene(event, c.folder), c.single)
        << lang::show(c.event);
    // The history takes no folder, so the expert event has the same two scenes behind it in both
    // of its rows. Without a folder the boss select is then both the target and the last history
    // entry.
    EXPECT_EQ(EventQuestSelectSceneResolver::resolveSingleQuestSelectHistoryScenes(event), c.history)
        << lang::show(c.event);
  }
  // The co-op selects: the advent event's is its single-play select.
  EXPECT_EQ(EventQuestSelectSceneResolver::resolveMultiQuestSelectScene(kind(E::AdventEvent{{5}})),
            Target::Scene{Scene(Scene::AdventEventQuestSelect{{5}})});
  // Unlike the advent event, the world story event leads to another scene for co-op: the boss
  // battle select in place of the quest select.
  EXPECT_EQ(EventQuestSelectSceneResolver::resolveMultiQuestSelectScene(kind(E::WorldStoryEvent{{6}})),
            Target::Scene{Scene(Scene::WorldStoryEventBossBattleSelect{{6}, false})});
  // Both entries are wrapped in E because the loop deduces one element type from the braces, and
  // the two constructors are different types.
  for (const auto& event : {E(E::StoryEvent{{2}}), E(E::ExpertSingleEvent{{1}})}) {
    const auto notMulti = vztest::raised<vavuzav::error::ClientError>(
        [&] { EventQuestSelectSceneResolver::resolveMultiQuestSelectScene(kind(event)); });
    ASSERT_TRUE(notMulti);
    EXPECT_EQ(notMulti->code(), 2700);
  }
  // Asked again for the story event alone, because the message names the kind and so differs
  // between the two events above.
  const auto story = vztest::raised<vavuzav::error::ClientError>(
      [&] { EventQuestSelectSceneResolver::resolveMultiQuestSelectScene(kind(E::StoryEvent{{2}})); });
  EXPECT_EQ(story->internalMessage(), lang::Some(std::string("StoryEvent 为非协力战斗活动")));
}

TEST_F(EventQuestSelectSceneResolverTest, FolderOfAQuest) {
  using G = q::id::QuestIdGroupKind;
  using S = q::id::SingleQuestIdKind;
  using M = q::id::MultiQuestIdKind;
  // The id splits into event and position by thousands: 1'004 is event 1, position 4, the row laid
  // with folder 3.
  EXPECT_EQ(EventQuestSelectSceneResolver::getFolderId(G::Single{S::ExpertSingleEvent{{1'004}}}, *repository),
            lang::Some(lang::Int{3}));
  // The fixture lays no row for the quest 4'001, and it still gets None and no error, so the kind
  // is judged before a row is looked up. The boss battle is asked both as a single and as a co-op
  // quest.
  const G others[] = {G::Single{S::DailyWeekEvent{{4'001}, lang::None}}, G::Multi{M::AdventEvent{{5'001}}},
                      G::Multi{M::WorldStoryEventBossBattle{{6'002}}}, G::Single{S::WorldStoryEventBossBattle{{6'002}}}};
  for (const auto& quest : others) {
    EXPECT_TRUE(EventQuestSelectSceneResolver::getFolderId(quest, *repository).isNone()) << lang::show(quest);
  }
  // Event 1 has a quest at position 4 only, so 1'009 has no row. For the expert kind a missing
  // quest is an error, not None, which keeps it distinct from a quest that has no folder by kind.
  const auto missing = vztest::raised<vavuzav::error::ClientError>(
      [&] { EventQuestSelectSceneResolver::getFolderId(G::Single{S::ExpertSingleEvent{{1'009}}}, *repository); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
