// The score source: the time-multiplier curve by its branches and their
// edges, the bonus rows read by id (a missing id failing with the map's
// missing-key error without extra information), and the contribution lookup
// in the table's stored order.
#include <gtest/gtest.h>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/score/ScoreSource.hpp"
#include "vavuzav/common/data/quest/support/ScoreBonusFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::quest::score::ScoreSource;
using vavuzav::common::data::quest::score::ScoreWithName;
using vavuzav::error::ClientError;
using vavuzav::master::generated::ScoreBonusId;

TEST(ScoreSource, TimeMultiplierCurve) {
  // r = 1 - ratio; values are whole hundredths, scaled by a product with
  // 0.01, so they are compared bit for bit.
  const struct {
    double ratio;
    int hundredths;
  } cases[] = {
      {-0.5, 400}, {0, 400},    {0.05, 390},         {0.1, 362},          {0.15, 315},         {0.2, 250},
      {0.25, 184}, {0.3, 137},  {0.35, 109},         {0.4, 100},          {0.45, 100},         {0.5, 100},
      {0.55, 72},  {0.6, 51},   {0.65, 34},          {0.7, 21},           {0.75, 12},          {0.8, 6},
      {0.85, 2},   {0.9, 1},    {1, 1},              {1.5, 1},
      // r just below 0.5 leaves the flat part; r just below 0.8 is the
      // fourth branch's 2.49.
      {1 - 0.4999999, 99},     {1 - 0.7999999, 249},
      // The cube branch already applies from r 0.1077, where it floors to 0;
      // below 0.1077 it is 0.01 again.
      {1 - 0.1077, 0},         {1 - 0.1077217, 0},  {1 - 0.1077218, 1}, {1 - 0.1076999, 1},
  };
  for (const auto& c : cases) {
    const double expected = c.hundredths == 400 ? 4.0 : c.hundredths == 100 ? 1.0 : c.hundredths * 0.01;
    EXPECT_EQ(ScoreSource::getTimeMultiplier(c.ratio, false), expected) << c.ratio;
  }
  // The single-play boss battle's scaling leaves the curve's values as
  // they are while its factor is 1, a 0 included.
  EXPECT_EQ(ScoreSource::getTimeMultiplier(0.3, true), 1.37);
  EXPECT_EQ(ScoreSource::getTimeMultiplier(1 - 0.1077, true), 0.0);
}

TEST(ScoreSource, BonusRowsById) {
  vztest::AbilityAssets assets;
  vztest::putScoreBonusTable(assets);
  const ScoreSource source(assets);

  EXPECT_EQ(source.getBonusScore(ScoreBonusId{"clear"}).value, 1000);
  EXPECT_EQ(source.getScoreWithName(ScoreBonusId{"follow_bonus"}), (ScoreWithName{"フォローボーナス", 777}));
  // The stored points as they are, even where no score can be made of them.
  EXPECT_EQ(source.getScoreWithName(ScoreBonusId{"negative"}), (ScoreWithName{"負", -5}));
  const auto negative = vztest::raised<ClientError>([&] { source.getBonusScore(ScoreBonusId{"negative"}); });
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->code(), 2375);

  for (const auto& ask : {+[](const ScoreSource& s) { s.getBonusScore(ScoreBonusId{"nope"}); },
                          +[](const ScoreSource& s) { s.getScoreWithName(ScoreBonusId{"nope"}); }}) {
    const auto missing = vztest::raised<ClientError>([&] { ask(source); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->code(), 8601);
    EXPECT_EQ(missing->messageText(), "指定的Key不存在。key=nope, null");
  }
}

TEST(ScoreSource, ContributionBonusIsTheFirstRowOfThePlace) {
  vztest::AbilityAssets assets;
  vztest::putScoreBonusTable(assets);
  const ScoreSource source(assets);

  EXPECT_EQ(source.scoreBonusValues.rawKeys().front(), "clear");
  EXPECT_EQ(source.getContributionBonus(1), lang::Some(ScoreBonusId{"contribution_1"}));
  EXPECT_EQ(source.getContributionBonus(2), lang::Some(ScoreBonusId{"contribution_2"}));
  EXPECT_TRUE(source.getContributionBonus(3).isNone());
  // The follow bonus's parameter is no contribution place.
  EXPECT_TRUE(source.getContributionBonus(0).isNone());
}

}  // namespace
