// The quest repository's list of every scenario the master data names:
// triggered tutorials first, then zone actions, then the story quests of
// each table in their order; repeats kept; battle quests, non-story
// tutorial contents and other zone actions add nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace tu = vavuzav::common::data::tutorial;
namespace zone = vavuzav::common::data::battle::zone;
namespace ev = q::event::quests;
using vztest::Keyed;

// Fills the tables that can name a scenario, asks the repository for its full list and compares
// the paths in order. Two row builders give any quest table a story row with a path or a battle
// row without one, and the fixture stores such rows under keys of one or more columns. All tables
// are put before the list is asked for, some of them empty, so the result shows both which rows
// contribute and the order in which the tables are read.
template <class Row>
Row storyRow(const std::string& path) {
  // The kind type is taken from the row itself, so one builder serves every table whose kind has a
  // Story case.
  Row row;
  using Kind = decltype(row.kind);
  q::story::StoryQuestValues story;
  story.story_scenario_path = vztest::scenarioPath(path);
  row.kind = typename Kind::Story{story};
  return row;
}
// A battle row has no scenario path, so it stands among story rows to show that it is skipped
// without disturbing their order.
template <class Row>
Row battleRow() {
  Row row;
  using Kind = decltype(row.kind);
  row.kind = typename Kind::Battle{{}};
  return row;
}

struct ScenarioListTest : ::testing::Test {
  // The key names and each row's key values go together by position: with the keys id and step,
  // the row {"7", "2"} is step 2 of id 7.
  template <class Table, class Row>
  void put(std::vector<std::string> keys, std::vector<std::pair<Keyed, Row>> rows) {
    assets->put<Table>(keys, rows);
  }
  std::vector<std::string> paths() {
    std::vector<std::string> out;
    // Only the path text is collected here; the table class each path carries is checked
    // separately at the end of the test.
    for (const auto& p : repository->getAllScenarios()) out.push_back(p.value.value.path);
    return out;
  }

  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
  vavuzav::common::data::save::LoadedData saveData;
  // Must stay below the assets and save data, which are initialised first and passed to it here.
  std::shared_ptr<q::repository::model::QuestModelRepository> repository =
      q::repository::model::QuestModelRepository::create(saveData, assets);
};

TEST_F(ScenarioListTest, TutorialsThenZonesThenStoryQuestsWithRepeats) {
  tu::TriggeredTutorialValues dialog;
  dialog.contents_kind = tu::TriggeredTutorialContentsKind::OkDialog{{}};
  // Copied from the dialog row, so the contents kind is the only difference that can make this row
  // count.
  tu::TriggeredTutorialValues play = dialog;
  play.contents_kind = tu::TriggeredTutorialContentsKind::PlayScenario{{vztest::scenarioPath("/s/tt7")}};
  tu::TriggeredTutorialValues play2 = dialog;
  play2.contents_kind = tu::TriggeredTutorialContentsKind::PlayScenario{{vztest::scenarioPath("/s/tt2")}};
  // Id 7 is listed before id 2, so tt7 before tt2 proves table order and not key order. Step 1 of
  // id 7 is a dialog and adds nothing, yet the step after it is still read.
  put<tu::TriggeredTutorialTable>({"id", "step"}, std::vector<std::pair<Keyed, tu::TriggeredTutorialValues>>{
                                                       {{"7", "1"}, dialog}, {{"7", "2"}, play}, {{"2", "1"}, play2}});

  zone::ZoneActionValues scenario;
  scenario.trigger = zone::ZoneActionTriggerKind::Start{{}};
  // The path is given as bare text without the scenarioPath helper, and the last loop still
  // expects the scenario table's class on it.
  scenario.action = zone::ZoneActionKind::Scenario{{"/s/zone"}};
  zone::ZoneActionValues hint = scenario;
  hint.action = zone::ZoneActionKind::HintTap{};
  // Both rows share the key z, 1 and the hint comes first, so the list must look at each row under
  // a key and not only at the first one.
  put<zone::ZoneActionTable>({"set", "zone"},
                             std::vector<std::pair<Keyed, zone::ZoneActionValues>>{{{"z", "1"}, hint}, {{"z", "1"}, scenario}});

  using s = q::normal::single::MainQuestValues;
  // Chapter 2 is listed before chapter 1 and a battle row lies between two stories with the same
  // path, so the list must hold that path twice.
  put<q::normal::single::MainQuestTable>(
      {"chapter", "stage", "quest"},
      std::vector<std::pair<Keyed, s>>{{{"2", "1", "1"}, storyRow<s>("/s/main")},
                                       {{"1", "1", "1"}, battleRow<s>()},
                                       {{"1", "1", "2"}, storyRow<s>("/s/main")}});
  // A table without rows adds nothing and does not end the walk; the practice story after it is
  // still expected.
  put<q::normal::single::ExQuestTable>({"chapter", "stage", "quest"},
                                       std::vector<std::pair<Keyed, q::normal::single::ExQuestValues>>{});
  put<q::practice::PracticeQuestTable>(
      {"id"}, std::vector<std::pair<Keyed, q::practice::PracticeQuestValues>>{
                  {{"1"}, storyRow<q::practice::PracticeQuestValues>("/s/practice")}});
  put<q::normal::character::CharacterQuestTable>(
      {"id"}, std::vector<std::pair<Keyed, q::normal::character::CharacterQuestValues>>{});
  put<ev::StoryEventSingleQuestTable>({"event", "position"},
                                      std::vector<std::pair<Keyed, q::event::StoryEventSingleQuestValues>>{});
  put<ev::RankingEventSingleQuestTable>(
      {"event", "position"}, std::vector<std::pair<Keyed, q::event::RankingEventSingleQuestValues>>{
                                 {{"1", "0"}, storyRow<q::event::RankingEventSingleQuestValues>("/s/ranking")}});
  put<ev::AdventEventQuestTable>({"event", "position"}, std::vector<std::pair<Keyed, q::event::AdventEventQuestValues>>{});
  put<ev::ChallengeDungeonEventQuestTable>(
      {"event", "position"}, std::vector<std::pair<Keyed, q::event::ChallengeDungeonEventQuestValues>>{
                                 {{"1", "0"}, storyRow<q::event::ChallengeDungeonEventQuestValues>("/s/dungeon")}});
  put<ev::WorldStoryEventQuestTable>({"event", "position"},
                                     std::vector<std::pair<Keyed, q::event::WorldStoryEventQuestValues>>{});
  // Tutorial quests come last in the list, unlike the triggered tutorials that open it. The battle
  // row is skipped and only the second row counts.
  put<tu::TutorialQuestTable>({"id"}, std::vector<std::pair<Keyed, tu::TutorialQuestValues>>{
                                          {{"1"}, battleRow<tu::TutorialQuestValues>()},
                                          {{"2"}, storyRow<tu::TutorialQuestValues>("/s/tutorial")}});

  // Nine entries: two from triggered tutorials, one from the zone actions and six from story
  // quests, with the repeated main path counted twice.
  EXPECT_EQ(paths(), (std::vector<std::string>{"/s/tt7", "/s/tt2", "/s/zone", "/s/main", "/s/main", "/s/practice",
                                               "/s/ranking", "/s/dungeon", "/s/tutorial"}));
  // Every path names the scenario table.
  for (const auto& p : repository->getAllScenarios()) {
    EXPECT_EQ(p.value.value.clazz.name(), "vavuzav.master.generated.ScenarioCommandTable");
  }
}

}  // namespace
