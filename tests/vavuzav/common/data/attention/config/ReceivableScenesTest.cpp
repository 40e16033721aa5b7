// The scenes in which a co-op invitation may be received, as one table:
// the parameter conditions of Home, Character and StageSelect, the fixed
// yes-list, and a battle decided by its quest category's row.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"
#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleSceneValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneSource.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryValues.hpp"
#include "vavuzav/common/data/quest/common/QuestTables.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResult.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data;
using attention::config::AttentionConfigLogic;
using scene::SceneKind;
using scene::character::CharacterSceneState;
using vavuzav::scene::home::HomeSceneState;

// The state is optional: a Home scene without one is a case of its own in the table, separate from
// the Main state.
SceneKind homeIn(lang::Option<HomeSceneState> state) { return SceneKind::Home{std::move(state)}; }
// Starts from a default scene and replaces its state, the one part these cases vary.
SceneKind character(CharacterSceneState state) {
  SceneKind::Character c;
  c.state = std::move(state);
  return c;
}
SceneKind stageSelect(quest::id::SingleChapterIdKind chapter) { return SceneKind::StageSelect{std::move(chapter)}; }
// A default Single already holds its nested values, so only the quest id is written, through both
// pointers. That id is what leads to the quest category, and so to the row that decides the
// answer.
SceneKind singleBattle(quest::id::SingleQuestIdKind questId) {
  battle::BattleSceneKind::Single single;
  single.value->values->questId = std::move(questId);
  SceneKind::Battle b;
  *b.value = battle::BattleSceneKind{std::move(single)};
  return b;
}
// No quest is set here: a cooperative battle is expected to refuse invitations without one,
// whereas a single battle needs its quest id to be decided.
SceneKind coopBattle() {
  SceneKind::Battle b;
  *b.value = battle::BattleSceneKind{battle::BattleSceneKind::Cooperative{}};
  return b;
}

// Sets the one column the battle decision depends on; the other values keep their defaults.
quest::common::QuestCategoryValues category(bool attention) {
  quest::common::QuestCategoryValues v;
  v.attention_enable_in_battle = attention;
  return v;
}

// Holds the quest category table and nothing else. With no AttentionConfig row stored, a scene
// check that tried to load the configuration could not find it.
struct Fixture {
  Fixture() {
    // Main quests allow invitations in battle, Ex quests do not; character
    // quests have no row.
    vztest::putTable<quest::common::QuestCategoryTable>(
        assets, vztest::csvSource<quest::common::QuestCategoryValues>(
                    {"#id", "boost_point", "attention_enable_in_battle"},
                    {{{std::to_string(quest::common::QuestCategory::MainQuest.value)}, category(true)},
                     {{std::to_string(quest::common::QuestCategory::ExQuest.value)}, category(false)}}));
  }
  vztest::AbilityAssets assets;
};

TEST(ReceivableScenes, OneTableOfScenes) {
  Fixture f;
  // The logic is const here, so the scene check has to work without changing the configuration it
  // belongs to.
  const AttentionConfigLogic config(f.assets);
  // Each scene stands beside its expected answer. A Home, Character or StageSelect scene depends
  // on its parameter, so a kind can appear with both answers: the Ex chapter is receivable, the
  // Main chapter is not. The single battles go through the fixture's rows: a Normal quest finds
  // the MainQuest row and gives true, an Ex quest finds the ExQuest row and gives false.
  const std::pair<SceneKind, bool> cases[] = {
      {homeIn(lang::None), true},
      {homeIn(lang::Some(HomeSceneState{HomeSceneState::Main{}})), true},
      {homeIn(lang::Some(HomeSceneState{HomeSceneState::Town{}})), true},
      {homeIn(lang::Some(HomeSceneState{HomeSceneState::ChapterSelect{}})), false},
      {homeIn(lang::Some(HomeSceneState{HomeSceneState::FullshotDebug{}})), false},
      {homeIn(lang::Some(HomeSceneState{HomeSceneState::TownCharDeployDebug{}})), false},
      {character(CharacterSceneState::Menu{}), true},
      {character(CharacterSceneState::Top{}), false},
      {character(CharacterSceneState::CharacterList{}), false},
      {character(CharacterSceneState::Detail{}), false},
      {stageSelect(quest::id::SingleChapterIdKind::Ex{}), true},
      {stageSelect(quest::id::SingleChapterIdKind::Main{}), false},
      {SceneKind::EpisodeCharacterSelect{}, true},
      {SceneKind::CharacterQuestSelect{}, true},
      {SceneKind::ExQuestSelect{}, true},
      {SceneKind::EventTop{}, true},
      {SceneKind::GrowthFund{}, true},
      {SceneKind::MiniMonthCard{}, true},
      {SceneKind::AdventEventQuestSelect{}, true},
      {SceneKind::ChallengeDungeonQuestSelect{}, true},
      {SceneKind::TowerDungeonQuestSelect{}, true},
      {SceneKind::ExpertSingleEventBossSelect{}, true},
      {SceneKind::ExpertSingleEventQuestSelect{}, true},
      {SceneKind::RankingEventQuestSelect{}, true},
      {SceneKind::RankingEventQuestSelectLoading{}, true},
      {SceneKind::StoryEventQuestSelect{}, true},
      {SceneKind::WorldStoryEventQuestSelect{}, true},
      {SceneKind::WorldStoryEventBossBattleSelect{}, true},
      {SceneKind::DailyWeekEventQuestSelect{}, true},
      {SceneKind::DailyExpManaEventQuestSelect{}, true},
      {SceneKind::BossBattleTop{}, true},
      {SceneKind::BossBattleQuestSelect{}, true},
      {SceneKind::ItemSearchQuest{}, true},
      {SceneKind::CompanyLogo{}, false},
      {SceneKind::Title{}, false},
      {SceneKind::QuestSelect{}, false},
      {SceneKind::PartySelect{}, false},
      {SceneKind::QuestResult{}, false},
      {SceneKind::MultiBattleRoom{}, false},
      {SceneKind::Gacha{}, false},
      {SceneKind::MenuTop{}, false},
      {singleBattle(quest::id::SingleQuestIdKind::Normal{}), true},
      {singleBattle(quest::id::SingleQuestIdKind::Ex{}), false},
      {coopBattle(), false},
  };
  // The scene is printed with a failure, since the many cases share this one expectation.
  for (const auto& [scene, receivable] : cases) {
    EXPECT_EQ(config.isSceneReceivableAttention(scene), receivable) << lang::show(scene);
  }
  // The configuration row was never needed.
  for (const auto& [table, count] : f.assets.lookups) {
    // The single battles do look up the quest category table, so the lookups cannot be expected to
    // be empty. The check goes by table name instead.
    EXPECT_EQ(table.find("AttentionConfig"), std::string::npos) << table;
  }
}

// A missing category row must not pass for a plain "not receivable". The two answers have
// different causes, and a table with a gap would otherwise go unnoticed.
TEST(ReceivableScenes, ABattleOfACategoryWithoutARowFails) {
  Fixture f;
  const AttentionConfigLogic config(f.assets);
  // A Character quest belongs to a category the fixture leaves out, so the lookup raises before
  // there is any flag to read.
  const auto e = vztest::raised<vavuzav::error::ClientError>(
      [&] { config.isSceneReceivableAttention(singleBattle(quest::id::SingleQuestIdKind::Character{})); });
  ASSERT_TRUE(e);
  // The same code as for a configuration row that is not there.
  EXPECT_EQ(e->code(), 8601);
}

}  // namespace
