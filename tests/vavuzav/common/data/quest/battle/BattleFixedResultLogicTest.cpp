// The finish result a fixed battle builds on the client: a first clear of
// record kind 1, first SS exactly at the SS threshold, every common reward
// of the group dropped by its number, experience raised up to each main
// character's level cap (empty slots and unison characters skipped), bond
// tokens unchanged, the values of the player's own battle.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/CharacterExperienceVariation.hpp"
#include "vavuzav/common/data/party/BattleCharacterData.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/quest/battle/BattleFixedResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/QuestResultContext.hpp"
#include "vavuzav/common/data/quest/support/ClearResultWorld.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace battleFixedResultLogicTest {

namespace {

namespace q = vavuzav::common::data::quest;
namespace id = q::id;
using q::battle::BattleFixedResultLogic;
using vavuzav::error::ClientError;
using vavuzav::master::generated::CharacterId;

const id::QuestIdGroupKind kQuest{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{12}}}};

vavuzav::common::data::party::BattleCharacterData member(lang::Int id) {
  vavuzav::common::data::party::BattleCharacterData c;
  c.id = CharacterId{id};
  return c;
}

struct FixedResult : ::testing::Test, vztest::ClearResultWorld {
  FixedResult() {
    values.battle_fixed_reward_group_id = lang::Some(vavuzav::master::generated::ScoreRewardGroupId{1});
    values.battle_rank_ss_score = 1'000;
    values.battle_rank_s_score = 800;
    values.battle_rank_a_score = 500;
    values.battle_rank_b_score = 200;
    values.battle_reward_exp.value = 200;
    values.battle_reward_mana.value = 30;
    values.battle_reward_pool_exp.value = 40;
    clear.myBattle.battleScore.value = 1'000;
    clear.myBattle.timeMultiplier = 1;
    clear.myBattle.obtainedMana.value = 7;
    clear.myBattle.clearTime = vavuzav::common::time::TimeSpan::make(1'500);
    clear.myBattle.party.characters = {lang::Some(member(2001)), lang::None, lang::Some(member(2002))};
    clear.myBattle.party.unison_characters = {lang::Some(member(2003))};
    clear.myContributionScoreResult.rank.value = 1;
  }
  BattleFixedResultLogic logic() const { return {values, 2, 30, kQuest, *assets}; }
  q::battle::QuestResultContext result() {
    return logic().getQuestResultContext(*makePlayer(), kQuest, *quest->getBattleDetail(), clear);
  }

  id::BattleFixedResultValues values;
  q::battle::BattleQuestClearParameter clear;
};

TEST_F(FixedResult, TheRecordOfAFirstClear) {
  add(2001);
  add(2002);
  const auto r = result();
  EXPECT_EQ(r.questId, kQuest);
  EXPECT_EQ(r.recordKind.value, 1);
  EXPECT_TRUE(r.isFirstClear);
  EXPECT_TRUE(r.isAccomplished);
  EXPECT_EQ(r.battleScore.value, 1'000);
  EXPECT_EQ(r.clearTime.ms(), 1'500);
  EXPECT_EQ(r.obtainedMana.value, 7);
  EXPECT_EQ(r.oldHighScore.value, 0);
  EXPECT_EQ(r.beforeRankPoint.value, 0);
  EXPECT_EQ(r.rewardMana.value, 30);
  EXPECT_EQ(r.rewardPooledExperience.value, 40);
  EXPECT_EQ(r.myContributionScoreResult.rank.value, 1);
  EXPECT_TRUE(r.dropRareScoreRewards.empty());
  EXPECT_TRUE(r.dropAdditionalRewards.empty());
  ASSERT_TRUE(r.phaseResults.has_value());
  EXPECT_TRUE(r.phaseResults->empty());
  // Group 1's common rewards by weight: Item(7, 5), Stone(100), Stone(50),
  // Item(7, 1), each by its number.
  std::vector<std::vector<lang::Int>> drops;
  for (const auto& d : r.dropCommonScoreRewards) drops.push_back({d.group_id.value, d.index_.value, d.number});
  EXPECT_EQ(drops, (std::vector<std::vector<lang::Int>>{{1, 2, 5}, {1, 3, 100}, {1, 4, 50}, {1, 1, 1}}));
  EXPECT_EQ(r.bondTokenStatusVariations.size(), 2U);
  EXPECT_EQ(r.bondTokenStatusVariations.at(CharacterId{2001}).before,
            r.bondTokenStatusVariations.at(CharacterId{2001}).after);
}

TEST_F(FixedResult, FirstSSExactlyAtTheThreshold) {
  add(2001);
  add(2002);
  const struct {
    double battleScore;
    bool firstSS;
  } cases[] = {{1'000, true}, {999, false}, {5'000, true}};
  for (const auto& c : cases) {
    clear.myBattle.battleScore.value = c.battleScore;
    EXPECT_EQ(result().isFirstSSRank, c.firstSS) << c.battleScore;
  }
}

TEST_F(FixedResult, ExperienceUpToTheLevelCap) {
  add(2001);
  add(2002);
  // The level cap 50 begins at 50,000 experience.
  const struct {
    lang::Int before;
    lang::Int reward;
    lang::Int after;
  } cases[] = {
      {100, 200, 300},
      {49'900, 200, 50'000},
      {50'000, 200, 50'000},
      // A reward near the 32-bit limit is capped, not wrapped.
      {49'900, 2'147'483'000, 50'000},
  };
  for (const auto& c : cases) {
    record(2001)->exp = {c.before};
    values.battle_reward_exp.value = c.reward;
    const auto map = result().experienceVariations;
    ASSERT_EQ(map.size(), 2U) << c.before;
    EXPECT_EQ(map.at(CharacterId{2001}).before.value, c.before);
    EXPECT_EQ(map.at(CharacterId{2001}).after.value, c.after) << c.before << " + " << c.reward;
  }
  // A sum below the 32-bit range is held at its bottom and refused as
  // negative, not wrapped up to the cap.
  record(2001)->exp = {-2147483647 - 1};
  values.battle_reward_exp.value = -1;
  const auto negative = vztest::raised<ClientError>([&] { result(); });
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->code(), 2269);
  EXPECT_EQ(negative->internalMessage(), lang::Some(std::string("指定的角色经验值-2147483648 必须大于或等于0")));
}

TEST_F(FixedResult, APartyCharacterTheSaveLacks) {
  add(2001);
  const auto e = vztest::raised<ClientError>([&] { result(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2262);
}

}  // namespace

}  // namespace battleFixedResultLogicTest
