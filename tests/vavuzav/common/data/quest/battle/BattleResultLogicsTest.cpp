// The four result logics over their columns: ranks and counts by rank of
// the normal logic with its first-SS reward, one count and no rank without
// clear ranks, the fixed logic's count of its group with rare rewards only
// among all rewards, and the phase row chosen below the phase.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/battle/BattleFixedResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleNoClearRankResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleNormalResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattlePhaseResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/PhaseQuestRewardTable.hpp"
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace battleResultLogicsTest {

namespace {

namespace battle = vavuzav::common::data::quest::battle;
namespace id = vavuzav::common::data::quest::id;
using battle::BattleQuestValues;
using battle::BattleRewardColumns;
using vavuzav::common::data::quest::reward::AdditionalRewardContext;
using vavuzav::common::data::quest::reward::QuestRewardCategoryKind;
using vavuzav::common::data::quest::score::BattleClearRank;
using vavuzav::common::data::quest::score::Score;
using Kind = vavuzav::common::data::quest::reward::QuestRewardKind;
using vavuzav::error::ClientError;
using vavuzav::master::generated::ScoreRewardGroupId;

// The quest id handed to the logics made below; the cases here do not depend on which quest it
// names.
const id::QuestIdGroupKind kQuest{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{12}}}};

// Reduces rewards to their kinds in order, so a list can be compared without the category and
// element each reward also carries.
std::vector<Kind> kinds(const vavuzav::common::data::quest::reward::ScoreRewardGroupLogic::Rewards& rewards) {
  std::vector<Kind> out;
  for (const auto& r : rewards) out.push_back(r->get_kind());
  return out;
}

// All amounts derive from rp: 30 gives 30, 31, 32 and 33 and a count of 3. As the values differ
// within a row, one read from the wrong column shows.
battle::PhaseQuestRewardValues phaseRow(int rp, lang::Option<ScoreRewardGroupId> group) {
  battle::PhaseQuestRewardValues v;
  v.battle_reward_rp.value = rp;
  v.battle_reward_exp.value = rp + 1;
  v.battle_reward_pool_exp.value = rp + 2;
  v.battle_reward_mana.value = rp + 3;
  v.battle_item_count = rp / 10;
  v.battle_reward_group_id = group;
  return v;
}

// Holds one set of columns that the normal, phase and rankless logics share. The values are
// distinct, so a result tells which column it was read from.
struct ResultLogics : ::testing::Test {
  ResultLogics() {
    vztest::putScoreRewardTables(assets);
    // Group 1: keys 1, 2, 3 (3 with score group 2); group 2: only the
    // largest key; group 3: keys 0 and 5.
    using Row = std::pair<std::vector<std::string>, battle::PhaseQuestRewardValues>;
    assets.put<battle::PhaseQuestRewardTable>(vztest::csvSource<battle::PhaseQuestRewardValues>(
        {"#group", "#phase", "battle_item_count", "battle_reward_exp", "battle_reward_group_id", "battle_reward_mana",
         "battle_reward_pool_exp", "battle_reward_rp"},
        {Row{{"1", "1"}, phaseRow(10, lang::None)}, Row{{"1", "2"}, phaseRow(20, lang::None)},
         Row{{"1", "3"}, phaseRow(30, lang::Some(ScoreRewardGroupId{2}))},
         Row{{"2", "2147483647"}, phaseRow(40, lang::None)}, Row{{"3", "0"}, phaseRow(50, lang::None)},
         Row{{"3", "5"}, phaseRow(60, lang::None)}}));
    values.battle_rank_ss_score = 10'000;
    values.battle_rank_s_score = 5'000;
    values.battle_rank_a_score = 2'000;
    values.battle_rank_b_score = 1'000;
    // The counts run from 1 for C to 5 for SS, equal to the number of the rank, which makes the
    // expectations by rank easy to read.
    values.battle_rank_c_item_count = 1;
    values.battle_rank_b_item_count = 2;
    values.battle_rank_a_item_count = 3;
    values.battle_rank_s_item_count = 4;
    values.battle_rank_ss_item_count = 5;
    values.battle_rank_ss_reward_id = lang::Some(10);
    values.battle_reward_rp.value = 11;
    values.battle_reward_exp.value = 12;
    values.battle_reward_pool_exp.value = 13;
    values.battle_reward_mana.value = 14;
    // The normal logic reads this group, 2, and the logic without clear ranks reads the next one,
    // 3. Keeping them different shows which column was used.
    values.battle_score_reward_group_id = lang::Some(ScoreRewardGroupId{2});
    values.battle_reward_group_id = lang::Some(ScoreRewardGroupId{3});
    // A count that no rank has, so a logic without ranks cannot return 6 by way of the rank
    // columns.
    values.battle_item_count = 6;
    repository.keys = {vztest::additionalKey(400, 1)};
    // A plain pointer to the fixture's own member: it is valid for as long as the fixture lives,
    // and a context must not outlive it.
    context.additionalRewardRepository = &repository;
  }

  // Built from the current values on each call, so a test changes a column first and then calls
  // this again.
  battle::BattleNormalResultLogic normal() const { return {values, 3, 40, kQuest, assets}; }
  // Works on a copy of the columns, so the phase group set here does not leak into the fixture's
  // values. The phase itself is optional.
  battle::BattlePhaseResultLogic phase(int group, lang::Option<lang::Int> p) const {
    BattleQuestValues v = values;
    v.battle_phase_reward_group_id = group;
    return {p, v, 3, 40, kQuest, assets};
  }

  vztest::AbilityAssets assets;
  vztest::ListedAdditionalRewards repository;
  AdditionalRewardContext context;
  BattleQuestValues values;
};

// A rank is the number of thresholds reached plus one, so the rank without a threshold, C, is 1
// and SS is 5.
TEST_F(ResultLogics, NormalRanksCountsAndRewards) {
  const auto logic = normal();
  EXPECT_EQ(logic.kind().index(), 0u);
  // Ascending, from B up to SS; C has no threshold of its own.
  EXPECT_EQ(logic.scoreRankThresholds(), (std::vector<double>{1'000, 2'000, 5'000, 10'000}));
  // Thresholds are inclusive: 10,000 is already SS, while 999 on the next line falls one short of
  // B and stays at rank 1.
  EXPECT_EQ(logic.getClearRankByScore(Score{10'000}), lang::Some(BattleClearRank{5}));
  EXPECT_EQ(logic.getClearRankByScore(Score{999}), lang::Some(BattleClearRank{1}));
  EXPECT_EQ(logic.getCommonScoreRewardCountByRank(lang::Some(BattleClearRank{5})), 5);
  EXPECT_EQ(logic.getCommonScoreRewardCountByRank(lang::Some(BattleClearRank{1})), 1);
  // A rank beyond SS counts 0 and raises nothing.
  EXPECT_EQ(logic.getCommonScoreRewardCountByRank(lang::Some(BattleClearRank{6})), 0);
  // No rank at all is an error for this logic, since its count exists only by rank; the other
  // three logics accept none.
  const auto noRank = vztest::raised<ClientError>([&] { logic.getCommonScoreRewardCountByRank(lang::None); });
  ASSERT_TRUE(noRank);
  EXPECT_EQ(noRank->code(), 2374);
  // The four amounts are compared in one list, so two swapped columns fail together and are seen
  // side by side.
  EXPECT_EQ((std::vector<int>{logic.rewardPlayerRankPoint(), logic.rewardExperience(), logic.rewardPooledExperience(),
                              logic.rewardMana()}),
            (std::vector<int>{11, 12, 13, 14}));
  // The first-SS reward is made for the enemy element.
  const auto ss = logic.rankSSClearReward();
  ASSERT_TRUE(ss.isSome());
  // Clear reward 10 of the table stands for three of item 501.
  EXPECT_EQ(ss.get().get_kind(), (Kind::Item{501, 3}));
  EXPECT_EQ(ss.get().get_category(), QuestRewardCategoryKind::FirstTimeSSRankReward);
  // The 3 is the element passed to the constructor in normal().
  EXPECT_EQ(ss.get().get_questElement(), 3);
  // Its group is battle_score_reward_group_id's, with the context's rewards.
  EXPECT_EQ(kinds(logic.getAllScoreRewards(lang::Some(context))),
            (std::vector<Kind>{Kind::Element{7, 1}, Kind::Mana{{}, 1}}));
  // The context's repository lists one additional reward, so exactly one comes back.
  EXPECT_EQ(logic.getAdditionalScoreRewards(lang::Some(context)).size(), 1u);
  EXPECT_EQ(logic.getRareScoreRewardGroups().size(), 1u);
  EXPECT_EQ(logic.getCommonScoreRewards().size(), 1u);

  // A missing clear reward fails only when asked for; none is none.
  values.battle_rank_ss_reward_id = lang::Some(99);
  // Made outside the lambda below, which proves that the bad id does not fail construction.
  const auto missing = normal();
  const auto e = vztest::raised<ClientError>([&] { missing.rankSSClearReward(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
  values.battle_rank_ss_reward_id = lang::None;
  EXPECT_TRUE(normal().rankSSClearReward().isNone());
}

// Without clear ranks the logic takes only the reward columns, so no score leads to a rank and the
// count is a single column.
TEST_F(ResultLogics, NoClearRankCountsOneNumberWhateverTheRank) {
  // Picks the reward columns out of the full quest row; the thresholds are not passed on.
  const battle::BattleNoClearRankResultLogic logic(BattleRewardColumns::of(values), 3, 40, kQuest, assets);
  EXPECT_EQ(logic.kind().index(), 1u);
  EXPECT_TRUE(logic.scoreRankThresholds().empty());
  // Includes 10,000, which is SS for the normal logic over the same values.
  for (const double score : {0.0, 10'000.0, 1e12}) EXPECT_TRUE(logic.getClearRankByScore(Score{score}).isNone());
  // None is a valid rank here, and the 6 is battle_item_count.
  EXPECT_EQ(logic.getCommonScoreRewardCountByRank(lang::None), 6);
  EXPECT_EQ(logic.getCommonScoreRewardCountByRank(lang::Some(BattleClearRank{2})), 6);
  EXPECT_EQ(logic.rewardMana(), 14);
  // The row does name clear reward 10, but without ranks there is no first SS to reward.
  EXPECT_TRUE(logic.rankSSClearReward().isNone());
  // battle_reward_group_id's group: group 3.
  EXPECT_EQ(kinds(logic.getAllScoreRewards(lang::None)),
            (std::vector<Kind>{Kind::Item{9, 1}, Kind::Item{7, 1}, Kind::Equipment{60, 1}}));
}

// The fixed logic ranks scores as the normal one does, but its count comes from the contents of
// its reward group and not from a column or the rank.
TEST_F(ResultLogics, FixedCountsItsGroupAndTakesNoAdditionalRewards) {
  vavuzav::common::data::quest::id::BattleFixedResultValues fixed;
  fixed.battle_rank_ss_score = 300;
  fixed.battle_rank_s_score = 200;
  fixed.battle_rank_a_score = 100;
  fixed.battle_rank_b_score = 50;
  fixed.battle_reward_exp.value = 7;
  fixed.battle_fixed_reward_group_id = lang::Some(ScoreRewardGroupId{3});
  const battle::BattleFixedResultLogic logic(fixed, 3, 40, kQuest, assets);
  EXPECT_EQ(logic.kind().index(), 2u);
  // 299 is past the S threshold of 200 and one short of SS at 300, hence rank 4.
  EXPECT_EQ(logic.getClearRankByScore(Score{299}), lang::Some(BattleClearRank{4}));
  EXPECT_EQ(logic.rewardExperience(), 7);
  // Group 3 yields one common reward, and no rank is needed to ask for the count.
  EXPECT_EQ(logic.getCommonScoreRewardCountByRank(lang::None), 1);
  // Its rare groups are not listed, but their rewards are among all.
  EXPECT_TRUE(logic.getRareScoreRewardGroups().empty());
  EXPECT_EQ(kinds(logic.getAllScoreRewards(lang::Some(context))),
            (std::vector<Kind>{Kind::Item{9, 1}, Kind::Item{7, 1}, Kind::Equipment{60, 1}}));
  EXPECT_TRUE(logic.getAdditionalScoreRewards(lang::Some(context)).empty());
  // Still -1, its value before any question: the repository was not asked at all, which is
  // stronger than an empty answer from it.
  EXPECT_EQ(repository.askedLevel, -1);

  // A second logic is made after this change to cover a row without a group: its count is 0 and
  // its list empty, with no error.
  fixed.battle_fixed_reward_group_id = lang::None;
  const battle::BattleFixedResultLogic empty(fixed, 3, 40, kQuest, assets);
  EXPECT_EQ(empty.getCommonScoreRewardCountByRank(lang::None), 0);
  EXPECT_TRUE(empty.getAllScoreRewards(lang::None).empty());
}

// The row used is the one with the largest key strictly below the phase. No phase stands for the
// largest int, so group 2, whose only key is 2,147,483,647, finds no row even then.
TEST_F(ResultLogics, PhaseRowBelowThePhase) {
  // Group 1 has keys 1 to 3: phase 3 takes key 2 and gives 20, phase 1 has nothing below it and
  // gives 0. In group 3, phase 1 takes key 0, so a key of 0 is a real row.
  const struct {
    int group;
    lang::Option<lang::Int> phase;
    int rp;  // 0: no row
  } cases[] = {
      {1, lang::None, 30}, {1, lang::Some(3), 20}, {1, lang::Some(1), 0},
      {2, lang::None, 0},  {3, lang::Some(1), 50}, {3, lang::None, 60},
  };
  for (const auto& c : cases) {
    const auto logic = phase(c.group, c.phase);
    const int r = c.rp;
    // With rp 20 the list is 20, 21, 22, 23 and a count of 2. Where no row lies below the phase,
    // all five are 0 and nothing is raised.
    EXPECT_EQ((std::vector<int>{logic.rewardPlayerRankPoint(), logic.rewardExperience(), logic.rewardPooledExperience(),
                                logic.rewardMana(), logic.getCommonScoreRewardCountByRank(lang::None)}),
              (r == 0 ? std::vector<int>{0, 0, 0, 0, 0} : std::vector<int>{r, r + 1, r + 2, r + 3, r / 10}))
        << c.group << " " << c.rp;
    // A phase quest has no ranks, however high the score.
    EXPECT_TRUE(logic.getClearRankByScore(Score{1e9}).isNone());
  }
  // The chosen row's group: key 3 of group 1 names score group 2.
  EXPECT_EQ(kinds(phase(1, lang::None).getAllScoreRewards(lang::Some(context))),
            (std::vector<Kind>{Kind::Element{7, 1}, Kind::Mana{{}, 1}}));
  // Phase 3 picks key 2, whose row names no reward group, so the list is empty.
  EXPECT_TRUE(phase(1, lang::Some(3)).getAllScoreRewards(lang::None).empty());
  EXPECT_EQ(phase(1, lang::None).kind().index(), 3u);
  // A phase group missing from the table fails when the logic is made.
  const auto e = vztest::raised<ClientError>([&] { phase(9, lang::None); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

}  // namespace

}  // namespace battleResultLogicsTest
