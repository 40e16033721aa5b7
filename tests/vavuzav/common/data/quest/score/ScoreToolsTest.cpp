// Making a score of a number: capped at 9,999,999,999, cut by the tolerant
// floor (kept beyond 32 bits), a negative number refused with 2375; sums and
// comparisons of scores; the battle score's arithmetic with its own floor.
#include <gtest/gtest.h>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/score/BattleScoreTools.hpp"
#include "vavuzav/common/data/quest/score/ScoreTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::quest::score::Score;
using vavuzav::common::data::quest::score::ScoreTools;

TEST(ScoreTools, ClampCapsAndFloors) {
  const struct {
    double value;
    double score;
  } cases[] = {
      {10'000'000'000.0, 9'999'999'999.0},
      {9'999'999'999.5, 9'999'999'999.0},
      {9'999'999'998.7, 9'999'999'998.0},
      {12.7, 12},
      {0, 0},
      {0.5, 0},
      // Within the tolerance of a whole number, the whole number.
      {2.99999999985, 3},
      {2.9999999997, 2},
      {3'000'000'000.0, 3'000'000'000.0},
  };
  for (const auto& c : cases) EXPECT_EQ(ScoreTools::clamp(c.value).value, c.score) << c.value;
  EXPECT_EQ(Score::MAX.value, 9'999'999'999.0);
}

TEST(ScoreTools, ANegativeNumberIsNoScore) {
  for (const double value : {-1.0, -0.000001, -1e300}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { ScoreTools::clamp(value); });
    ASSERT_TRUE(e) << value;
    EXPECT_EQ(e->code(), 2375);
    EXPECT_EQ(e->messageText(), "Score 必须至少为 0 ");
  }
}

}  // namespace

namespace {

using vavuzav::common::data::quest::score::BattleScore;
using vavuzav::common::data::quest::score::BattleScoreTools;

TEST(ScoreTools, AddAndCompare) {
  EXPECT_EQ(ScoreTools::add(Score{9'999'999'000.0}, Score{5'000}).value, 9'999'999'999.0);
  EXPECT_EQ(ScoreTools::add(Score{1.5}, Score{1.4}).value, 2);
  EXPECT_TRUE(ScoreTools::gt(Score{2}, Score{1}));
  EXPECT_FALSE(ScoreTools::gt(Score{2}, Score{2}));
  EXPECT_TRUE(ScoreTools::egt(Score{2}, Score{2}));
  EXPECT_TRUE(ScoreTools::lt(Score{1}, Score{2}));
  EXPECT_TRUE(ScoreTools::elt(Score{2}, Score{2}));
  EXPECT_FALSE(ScoreTools::lt(Score{2}, Score{2}));
}

TEST(BattleScoreTools, AddAndSubtract) {
  const struct {
    double a;
    double b;
    bool subtract;
    double result;
  } cases[] = {
      {10, 5, false, 15},
      {10, 5, true, 5},
      {9'999'999'990.0, 20, false, 9'999'999'999.0},
      {1.5, 0.7, false, 2},
      // Within three tolerances of a whole number, the whole number; a
      // Score's two would leave 2.
      {2.9999999997, 0, false, 3},
      {2.9999999996, 0, false, 2},
      {5, 5, true, 0},
  };
  for (const auto& c : cases) {
    const auto r = c.subtract ? BattleScoreTools::subtract(BattleScore{c.a}, BattleScore{c.b})
                              : BattleScoreTools::add(BattleScore{c.a}, BattleScore{c.b});
    EXPECT_EQ(r.value, c.result) << c.a << (c.subtract ? " - " : " + ") << c.b;
  }
  const auto e = vztest::raised<vavuzav::error::ClientError>(
      [] { BattleScoreTools::subtract(BattleScore{1}, BattleScore{1.5}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2376);
  EXPECT_EQ(e->messageText(), "BattleScore 必须至少为 0 ");
}

}  // namespace
