// The permit kinds of quests and the permit records of a kind over a
// floor's starting features.
#include "vavuzav/common/data/battle/BattleFeaturePermitTools.hpp"

#include <gtest/gtest.h>

#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::common::data::battle {
namespace {

using Kind = BattleFeaturePermitKind;
using Tools = BattleFeaturePermitTools;
using quest::id::QuestIdGroupKind;
using quest::id::SingleQuestIdKind;

// The four Single rows each map to the permit kind that bears the same name as their quest family.
// Multi carries no family here and gives the one co-op kind, MultiBattle.
TEST(BattleFeaturePermitTools, AQuestsKindIsItsFamilyOrTheCoopKind) {
  const struct {
    QuestIdGroupKind quest;
    Kind kind;
  } cases[] = {
      {QuestIdGroupKind::Single{SingleQuestIdKind::Normal{}}, Kind::Normal},
      {QuestIdGroupKind::Single{SingleQuestIdKind::Tutorial{}}, Kind::Tutorial},
      {QuestIdGroupKind::Single{SingleQuestIdKind::GachaSkillPreview{}}, Kind::GachaSkillPreview},
      {QuestIdGroupKind::Single{SingleQuestIdKind::ExpertSingleEvent{}}, Kind::ExpertSingleEvent},
      {QuestIdGroupKind::Multi{}, Kind::MultiBattle},
  };
  for (const auto& c : cases) {
    // The quest's text is appended to a failure, since all rows share this one assertion.
    EXPECT_EQ(Tools::questIdGroupKind2BattleFeaturePermitKind(c.quest), c.kind) << c.quest.toString();
  }
}

// One floor record serves every call here and is changed halfway, so the order matters: the first
// three results are read from a permissive floor, the last from a restricted one.
TEST(BattleFeaturePermitTools, TheKindsSwitchesAreHeldBackByTheFloorsAndTheEndingIsTheFloors) {
  BattleFeatureInitialData floor;
  floor.values = Tools::getStandardFeatureValues(false);
  floor.isBossRush = true;
  floor.displaysFloorChecker = true;

  const auto normal = Tools::createLoadPermitData(Kind::Normal, floor);
  EXPECT_TRUE(normal.playsSoundEffect && normal.displaysPause && normal.canGameover && normal.displaysBossRush &&
              normal.displaysFloorChecker && normal.displaysBoss);
  EXPECT_FALSE(normal.displaysTutorial || normal.displaysCooperative || normal.autoStart);
  EXPECT_EQ(normal.questClearKind, 1);

  const auto coop = Tools::createLoadPermitData(Kind::MultiBattle, floor);
  EXPECT_TRUE(coop.displaysCooperative && coop.canGameover);

  // This is the same floor that gave Normal its game over, boss rush and floor checker, so the
  // three refusals below come from the Tutorial kind alone.
  const auto tutorial = Tools::createLoadPermitData(Kind::Tutorial, floor);
  EXPECT_TRUE(tutorial.displaysTutorial);
  EXPECT_FALSE(tutorial.canGameover || tutorial.displaysBossRush || tutorial.displaysFloorChecker);

  // A floor without pause, combo or game over takes them from any kind; an
  // automatic start comes from the floor too.
  floor.values.displays_pause = false;
  floor.values.displays_combo = false;
  floor.values.can_gameover = false;
  floor.values.auto_start = true;
  floor.values.quest_clear_kind.value = 0;
  floor.isBossRush = false;
  // MultiBattle could reach game over on the earlier floor, so its loss now comes from the floor.
  // The floor checker flag was not reset, and therefore still shows.
  const auto held = Tools::createLoadPermitData(Kind::MultiBattle, floor);
  EXPECT_FALSE(held.displaysPause || held.displaysCombo || held.canGameover || held.displaysBossRush);
  EXPECT_TRUE(held.autoStart && held.displaysFloorChecker);
  // The clear kind follows the floor's value, from 1 before to 0 now, whatever the permit kind.
  EXPECT_EQ(held.questClearKind, 0);
}

TEST(BattleFeaturePermitTools, TheGachaSkillPreviewHasOneFloorThatStartsByItself) {
  const auto data = Tools::getGachaSkillPreviewFeatureData();
  EXPECT_FALSE(data.isBossRush || data.displaysFloorChecker);
  EXPECT_EQ(data.values.quest_clear_kind.value, Tools::kQuestClearEffect);
  // The record is passed on unchanged, so this checks the preview's floor and its kind together:
  // the battle starts by itself and offers neither pause nor game over.
  const auto p = Tools::createLoadPermitData(Kind::GachaSkillPreview, data);
  EXPECT_TRUE(p.autoStart && p.playsSoundEffect && p.displaysBoss);
  EXPECT_FALSE(p.displaysPause || p.canGameover || p.displaysTutorial || p.displaysCooperative);
}

}  // namespace
}  // namespace vavuzav::common::data::battle
