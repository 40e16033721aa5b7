// Tutorial quests over their rows: identity Tutorial(id) of category 9, the number text or "", viewable only within the period but
// always selectable, never spoiler-protected, a new definition on every
// call and 2361 for the other kind; a battle that skips its result ranks
// every score 5, a fixed result ranks by its thresholds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/story/StoryQuestLogic.hpp"
#include "vavuzav/common/data/quest/support/QuestCatalog.hpp"
#include "vavuzav/common/data/quest/support/QuestRowAssets.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestLogic.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace tu = vavuzav::common::data::tutorial;
namespace q = vavuzav::common::data::quest;
using lang::None;
using lang::Some;
using vavuzav::common::time::AppTime;

// Every test gets its own fixture, so rows put by SetUp never carry over between tests. Rows 1, 2
// and 3 cover the three cases: a battle with default result handling, a battle with fixed
// thresholds, and a story.
struct TutorialQuestLogicTest : ::testing::Test {
  void SetUp() override {
    tu::TutorialQuestValues skip;
    skip.kind = tu::TutorialQuestKind::Battle{{}};
    skip.name = "Battle";
    skip.thumbnail_image = "thumb";
    // The period runs from 1000 to 2000 and its end is inclusive: the first test finds quest 1
    // viewable at 2000 and not at 2001.
    skip.start_time = AppTime::make(1000);
    skip.end_time = Some(AppTime::make(2000));
    skip.quest_number_string = Some(std::string("1-1"));
    tu::TutorialBattleQuestValues skipped;
    // Must match the key of the field row stored below, since the battle refers to its field only
    // by this id.
    skipped.battle_field_data_id.value = "fd";
    skip.kind = tu::TutorialQuestKind::Battle{skipped};
    // Copied once the first row is complete, so row 2 shares its name, thumbnail and period. A
    // change to skip above this line changes both rows; only the kind and the number text are
    // replaced below.
    tu::TutorialQuestValues fixed = skip;
    vavuzav::common::data::quest::id::BattleFixedResultValues values;
    // Thresholds fall from the highest rank to the lowest. The last test reads them with 85, which
    // lies between 80 and 100, and with exactly 100.
    values.battle_rank_ss_score = 100;
    values.battle_rank_s_score = 80;
    values.battle_rank_a_score = 50;
    values.battle_rank_b_score = 20;
    tu::TutorialBattleQuestValues battle;
    battle.battle_field_data_id.value = "fd";
    battle.battle_result_kind = tu::TutorialBattleResultKind::Fixed{values};
    fixed.kind = tu::TutorialQuestKind::Battle{battle};
    // Without a number the quest shows "" rather than raising, which the first test checks on
    // quest 2.
    fixed.quest_number_string = None;
    tu::TutorialQuestValues story;
    story.kind = tu::TutorialQuestKind::Story{{}};
    story.name = "Story";
    vavuzav::common::data::quest::battle::FieldDataValues field;
    field.field = "field";
    field.terrain = "terrain";
    field.zone = "zone";
    // The key name "id" becomes the column "#id" in put, and each row gives one key cell for each
    // key name, here "fd".
    assets->put<vavuzav::common::data::quest::battle::FieldDataTable>(
        {"id"}, std::vector<std::pair<vztest::Keyed, vavuzav::common::data::quest::battle::FieldDataValues>>{
                    {{"fd"}, field}});
    // putById writes the ids as text keys "1", "2" and "3". Id 4 must stay free, because a test
    // uses it as the missing row.
    assets->putById<tu::TutorialQuestTable>(
        std::vector<std::pair<lang::Int, tu::TutorialQuestValues>>{{1, skip}, {2, fixed}, {3, story}});
  }
  // Builds a new logic object on each call over the shared tables and returns it as the general
  // QuestLogic, so the tests go through that interface.
  std::shared_ptr<q::common::QuestLogic> quest(lang::Int id) {
    return std::make_shared<tu::TutorialQuestLogic>(id, quests, assets);
  }

  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
  std::shared_ptr<vztest::QuestCatalog> quests = std::make_shared<vztest::QuestCatalog>();
  vztest::QuestRowPlayer player;
};

TEST_F(TutorialQuestLogicTest, AQuestWithoutConditions) {
  const auto battle = quest(1);
  EXPECT_EQ(battle->get_idGroup(), q::id::QuestIdGroupKind(q::id::QuestIdGroupKind::Single{
                                       q::id::SingleQuestIdKind::Tutorial{{1}}}));
  EXPECT_EQ(q::common::QuestCategoryTools::fromQuestIdGroupKind(battle->get_idGroup()), 9);
  EXPECT_EQ(battle->get_formattedQuestNumber(), "1-1");
  EXPECT_EQ(quest(2)->get_formattedQuestNumber(), "");
  EXPECT_TRUE(battle->isViewable(player, AppTime::make(2000)));
  EXPECT_FALSE(battle->isViewable(player, AppTime::make(2001)));
  EXPECT_TRUE(battle->isSelectable(player));
  EXPECT_FALSE(battle->shouldShowWarningSpoiler(player));
  EXPECT_EQ(battle->getName(player), "Battle");
  EXPECT_FALSE(battle->isEvent());
  EXPECT_TRUE(battle->isBattle());
  EXPECT_TRUE(quest(3)->isStory());
  // The lambda only constructs the logic, so the missing row is reported by construction itself,
  // with the map's missing-key code, and not by a later getter.
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { quest(4); })->code(), 8601);
}

TEST_F(TutorialQuestLogicTest, DefinitionsByKind) {
  const auto battle = quest(1);
  // Both results are alive while they are compared, so being unequal means two separate objects
  // and not one address used twice.
  EXPECT_NE(battle->getBattleDetail(), battle->getBattleDetail());
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { battle->getStoryDetail(); })->code(), 2361);
  const auto story = quest(3);
  EXPECT_NE(story->getStoryDetail(), story->getStoryDetail());
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { story->getBattleDetail(); })->code(), 2361);

  using Rank = q::score::BattleClearRank;
  const auto skipped = battle->getBattleDetail();
  EXPECT_TRUE(skipped->getResultLogic().isNone());
  // Row 1 leaves its result kind at the default, so even a score of 0 gives rank 5, and there is
  // no result logic to ask.
  EXPECT_EQ(skipped->getClearRankByScore(0), Some(Rank{5}));
  const auto fixed = quest(2)->getBattleDetail();
  EXPECT_TRUE(fixed->getResultLogic().isSome());
  // 85 reaches the S threshold of 80 but not the SS threshold of 100, so the rank is 4. The next
  // check shows that a score equal to a threshold already reaches it: 100 gives 5.
  EXPECT_EQ(fixed->getClearRankByScore(85), Some(Rank{4}));
  EXPECT_EQ(fixed->getClearRankByScore(100), Some(Rank{5}));
}

}  // namespace
