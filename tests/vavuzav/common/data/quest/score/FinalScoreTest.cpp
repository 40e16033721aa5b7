// The final score: bonuses summed in character-code order with the running
// sum capped at every addition, the follow total counted only when its id is
// listed (its row's points never), the product with the time multiplier
// floored and capped; the names and points each bonus answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/score/FinalScore.hpp"
#include "vavuzav/common/data/quest/support/ScoreBonusFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::quest::score::FinalScore;
using vavuzav::common::data::quest::score::ScoreSource;
using vavuzav::common::data::quest::score::ScoreWithName;
using vavuzav::error::ClientError;
using vavuzav::master::generated::ScoreBonusId;

std::vector<ScoreBonusId> ids(const std::vector<std::string>& names) {
  std::vector<ScoreBonusId> out;
  for (const auto& n : names) out.push_back(ScoreBonusId{n});
  return out;
}

class FinalScoreTest : public ::testing::Test {
 protected:
  FinalScoreTest() { vztest::putScoreBonusTable(assets); }
  ScoreSource source() const { return ScoreSource(assets); }
  vztest::AbilityAssets assets;
};

TEST_F(FinalScoreTest, Totals) {
  const struct {
    double battleScore;
    std::vector<std::string> bonuses;
    double multiplier;
    double follow;
    double total;
    std::vector<std::string> kept;
  } cases[] = {
      {12'345, {}, 1.37, 0, 16'912, {}},
      {12'345.9, {}, 1, 0, 12'345, {}},
      // The follow total replaces the row's 777 and its id goes last.
      {100, {"follow_bonus", "clear", "contribution_2"}, 1, 40, 1'240, {"clear", "contribution_2", "follow_bonus"}},
      // Not listed: the follow total is ignored and not added to the list.
      {100, {"clear"}, 1, 40, 1'100, {"clear"}},
      // Listed twice: the first is the follow total, the second the row's
      // points in its sorted place.
      {100, {"follow_bonus", "follow_bonus", "clear"}, 1, 10, 1'887, {"clear", "follow_bonus", "follow_bonus"}},
      // Capped as the sum grows: halving the capped sum, not the full one.
      {9'000'000'000.0, {"Big"}, 0.5, 0, 4'999'999'999, {"Big"}},
      {9'000'000'000.0, {"clear", "Big"}, 4, 0, 9'999'999'999, {"Big", "clear"}},
      // The product is floored with the battle tolerance: 2.9999999997
      // reaches 3 only by the third addition of 1e-10; 2.9999999994 stays 2.
      {3, {}, 0.9999999999, 0, 3, {}},
      {3, {}, 0.9999999998, 0, 2, {}},
      {100, {}, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    const FinalScore score(source(), c.battleScore, ids(c.bonuses), c.multiplier, c.follow);
    EXPECT_EQ(score.total.value, c.total) << c.battleScore << " x " << c.multiplier;
    EXPECT_EQ(score.scoreBonuses, ids(c.kept)) << c.battleScore;
    EXPECT_EQ(score.battleScore, c.battleScore);
    EXPECT_EQ(score.timeMultiplier, c.multiplier);
  }
}

TEST_F(FinalScoreTest, CallersListIsCopied) {
  const auto bonuses = ids({"follow_bonus", "clear"});
  const FinalScore score(source(), 1, bonuses, 1, 0);
  EXPECT_EQ(bonuses, ids({"follow_bonus", "clear"}));
}

TEST_F(FinalScoreTest, Refusals) {
  const struct {
    double battleScore;
    std::vector<std::string> bonuses;
    double multiplier;
    double follow;
    int code;
  } cases[] = {
      {-1, {}, 1, 0, 2375},
      {1, {}, 1, -1, 2375},
      {1, {"negative"}, 1, 0, 2375},
      {1, {}, -1, 0, 2375},
      {1, {"clear", "nope"}, 1, 0, 8601},
  };
  for (const auto& c : cases) {
    const auto e = vztest::raised<ClientError>(
        [&] { FinalScore(source(), c.battleScore, ids(c.bonuses), c.multiplier, c.follow); });
    ASSERT_TRUE(e) << c.battleScore << " " << c.multiplier;
    EXPECT_EQ(e->code(), c.code);
  }
}

TEST_F(FinalScoreTest, NamesAndPoints) {
  const FinalScore score(source(), 1, ids({"follow_bonus"}), 1, 12.7);
  EXPECT_EQ(score.totalFollowBonus.value, 12);
  EXPECT_EQ(score.getScoreWithName(ScoreBonusId{"follow_bonus"}), (ScoreWithName{"フォローボーナス", 12}));
  EXPECT_EQ(score.getScoreWithName(ScoreBonusId{"clear"}), (ScoreWithName{"クリアボーナス", 1000}));
}

}  // namespace
