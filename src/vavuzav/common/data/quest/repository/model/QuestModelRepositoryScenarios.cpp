// The scenario list: every scenario the tutorials, the zone actions and the
// story quests of ten tables name, in that order, repeats kept.
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"

#include <string>

#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestStoryScenarios.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/registry/ClassRef.hpp"

namespace vavuzav::common::data::quest::repository::model {

// Fills one list in three passes that differ in how the rows hold a scenario: tutorial steps carry
// a complete path, zone actions carry a bare path that is completed here, and the quest tables are
// left to appendStoryScenariosOf, which is given the same list. The order of the passes is the
// order of the result. The two loops written out here neither sort nor compare entries, so a
// scenario named by two steps is listed twice.
std::vector<QuestModelRepository::ScenarioPath> QuestModelRepository::getAllScenarios() {
  std::vector<ScenarioPath> out;
  const auto& tutorials = logicAssets->getMasterTable<tutorial::TriggeredTutorialTable>()->get_data();
  for (const lang::Int tutorialId : tutorials.rawKeys()) {
    const auto& steps = *tutorials.get(tutorialId);
    for (const lang::Int step : steps.rawKeys()) {
      const auto& contents = steps.get(step)->contents_kind;
      // Steps with another kind of content are passed over; getIf gives null for them.
      if (const auto* play = contents.getIf<tutorial::TriggeredTutorialContentsKind::PlayScenario>()) {
        out.push_back(play->value.story_scenario_path);
      }
    }
  }
  // A zone action names its scenario by path alone; its table is always
  // the scenario table.
  const auto& zoneSets = logicAssets->getMasterTable<data::battle::zone::ZoneActionTable>()->get_data();
  for (const auto& zoneSet : zoneSets.rawKeys()) {
    const auto& zones = *zoneSets.get(zoneSet);
    for (const lang::Int zone : zones.rawKeys()) {
      // Below zone set and zone lies a plain list, so one zone can add several scenarios.
      for (const auto& action : *zones.get(zone)) {
        if (const auto* scenario = action.action.getIf<data::battle::zone::ZoneActionKind::Scenario>()) {
          using Cell = master::runtime::MasterCellCodec<ScenarioPath>;
          // Joins the scenario table's name with the action's path, giving the same type that the
          // tutorial rows hold ready-made.
          out.push_back(ScenarioPath{
              {{registry::ClassRef(std::string(Cell::kScenarioCommandTable)), scenario->value.scenario_path}}});
        }
      }
    }
  }
  namespace ev = event::quests;
  // Each call appends at the end, so the order of these lines is part of the result. A further
  // quest table with story steps needs a line of its own to be listed.
  appendStoryScenariosOf<normal::single::MainQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<normal::single::ExQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<practice::PracticeQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<normal::character::CharacterQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::StoryEventSingleQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::RankingEventSingleQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::AdventEventQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::ChallengeDungeonEventQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<ev::WorldStoryEventQuestTable>(*logicAssets, out);
  appendStoryScenariosOf<tutorial::TutorialQuestTable>(*logicAssets, out);
  return out;
}

}  // namespace vavuzav::common::data::quest::repository::model
