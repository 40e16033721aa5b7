// Making a score of a number: capped at 9,999,999,999, cut by the tolerant
// floor (kept beyond 32 bits), a negative number refused with 2375.
#include <gtest/gtest.h>

#include "support/Raised.hpp"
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
