// The rules the result logics share: the clear rank by thresholds (a
// threshold met by an equal score, a negative one failing only when
// reached), the reward count by rank, and the phase row chosen below the
// phase.
#include <gtest/gtest.h>

#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultRules.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace battleResultRulesTest {

namespace {

using vavuzav::common::data::quest::battle::BattleClearRankThresholds;
using vavuzav::common::data::quest::battle::BattleResultRules;
using vavuzav::common::data::quest::score::BattleClearRank;
using vavuzav::common::data::quest::score::Score;
using vavuzav::error::ClientError;

// Ranks run from 5 down to 1. The four thresholds stand for ranks 5, 4, 3 and 2 in that order, and
// a score that meets none of them still gets 1. With the usual row, 9,999 misses 10,000 but meets
// 5,000, so it ranks 4.
TEST(BattleResultRules, ClearRankByScore) {
  const BattleClearRankThresholds usual{10'000, 5'000, 2'000, 1'000};
  // With all thresholds equal, a score of 0 meets each of them, and the expected 5 shows that the
  // highest rank wins a tie.
  const BattleClearRankThresholds zeros{0, 0, 0, 0};
  // Thresholds are floored as scores: 999.7 is met by 999.
  const BattleClearRankThresholds fractional{3'000, 2'000, 1'500, 999.7};
  const struct {
    const BattleClearRankThresholds* thresholds;
    double score;
    int rank;
  } cases[] = {
      {&usual, 10'000, 5}, {&usual, 9'999, 4}, {&usual, 5'000, 4},     {&usual, 2'000, 3},
      {&usual, 1'999, 2},  {&usual, 1'000, 2}, {&usual, 999, 1},       {&usual, 0, 1},
      {&zeros, 0, 5},      {&zeros, 42, 5},    {&fractional, 999, 2},  {&fractional, 998, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BattleResultRules::clearRankByScore(Score{c.score}, *c.thresholds).value, c.rank) << c.score;
  }
  // The list comes out ascending, the reverse of the order in which the fields are initialised.
  EXPECT_EQ(usual.inListOrder(), (std::vector<double>{1'000, 2'000, 5'000, 10'000}));
}

TEST(BattleResultRules, ANegativeThresholdFailsOnlyWhenReached) {
  // Only the second threshold is negative. A score of 10,000 is settled by the first and never
  // gets to it; 9,999 misses the first, arrives at -1 and raises.
  const BattleClearRankThresholds negativeS{10'000, -1, 2'000, 1'000};
  EXPECT_EQ(BattleResultRules::clearRankByScore(Score{10'000}, negativeS).value, 5);
  const auto e = vztest::raised<ClientError>([&] { BattleResultRules::clearRankByScore(Score{9'999}, negativeS); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2375);
}

// Rank r takes entry r - 1 of the counts, so rank 3 gives the third. Ranks outside 1 to 5 give 0
// instead of indexing past the array, while a missing rank is an error and not a count of 0.
TEST(BattleResultRules, CommonRewardCountByRank) {
  const std::array<lang::Int, 5> counts{1, 2, 3, 4, 5};
  const struct {
    int rank;
    int count;
  } cases[] = {{1, 1}, {3, 3}, {5, 5}, {0, 0}, {6, 0}, {-1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(BattleResultRules::commonScoreRewardCountByRank(lang::Some(BattleClearRank{c.rank}), counts), c.count)
        << c.rank;
  }
  const auto e = vztest::raised<ClientError>(
      [&] { BattleResultRules::commonScoreRewardCountByRank(lang::Option<BattleClearRank>(), counts); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2374);
  EXPECT_EQ(e->messageText(), "需要通关级别来决定掉落数。");
}

// The chosen key is the largest one strictly below the phase, whatever order the keys come in: {3,
// 1, 2} at phase 3 gives 2. Without a phase the largest key is taken, yet 2,147,483,647 is not, as
// if the absent phase were that value and still excluded itself. A lone negative key is not chosen
// either, though it lies below any such bound, and an empty list gives none.
TEST(BattleResultRules, PhaseKeyChoice) {
  const struct {
    std::vector<lang::Int> keys;
    lang::Option<lang::Int> phase;
    lang::Option<lang::Int> chosen;
  } cases[] = {
      {{1, 2, 3}, lang::None, lang::Some(3)},
      // A row keyed exactly at the phase is not chosen.
      {{1, 2, 3}, lang::Some(3), lang::Some(2)},
      {{3, 1, 2}, lang::Some(3), lang::Some(2)},
      {{0, 1, 2}, lang::Some(1), lang::Some(0)},
      {{1, 2}, lang::Some(1), lang::None},
      {{2'147'483'647}, lang::None, lang::None},
      {{-4}, lang::None, lang::None},
      {{}, lang::None, lang::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BattleResultRules::choosePhaseKey(c.keys, c.phase), c.chosen) << c.keys.size();
  }
}

}  // namespace

}  // namespace battleResultRulesTest
