// The easing kinds' ends, guards and unclamped progress. Their bits at
// inner points are pinned in tests/determinism, for every compiler.
#include <gtest/gtest.h>

#include <cmath>

#include "vavuzav/common/data/battle/enemy/GeneralEnemyMovementEasingTools.hpp"

namespace {

using E = vavuzav::common::data::battle::enemy::GeneralEnemyMovementEasingTools;

// The comparison is exact, so a formula that only comes close to its end at 0 or 1 fails for that
// kind.
TEST(GeneralEnemyMovementEasing, EveryKindStartsAtFromAndEndsAtTo) {
  for (lang::Int kind = 0; kind < E::kKinds; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(E::lerp(kind, 0, 10, 20), 10);
    EXPECT_EQ(E::lerp(kind, 1, 10, 20), 20);
  }
}

TEST(GeneralEnemyMovementEasing, GuardsStepsAndUnclampedProgress) {
  // With the ends at 0 and 10, kind 0 at progress 2 gives 20: progress beyond the end runs past
  // the target. Kind 44 gives 0 at 0 but 5 for the inner points tested, halfway between the ends.
  struct Case {
    lang::Int kind;
    double t, value;  // lerp from 0 to 10
  } cases[] = {
      {0, 0.5, 5},     {0, 2, 20},    {5, -1, 10},                                    // not clamped
      {25, 1.5, 0},    {26, 2.5, 0},  {27, 2, 5},     {28, 1.2, 10},  {28, -0.1, 0},  // circular guards
      {24, 0.5, 5},    {40, 0.5, 5},                                                  // exact midpoints
      {41, 1e-9, 10},  {41, 0, 0},    {42, 0.999, 0}, {42, 1, 10},                    // steps
      {43, 0.4999, 0}, {43, 0.5, 10}, {44, 1e-9, 5},  {44, 0.999, 5}, {44, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.t);
    EXPECT_EQ(E::lerp(c.kind, c.t, 0, 10), c.value);
  }
}

TEST(GeneralEnemyMovementEasing, BackAndElasticLeaveTheRange) {
  // The minimum starts at 1 and the maxima at 0, so each must be moved by the samples. The loop
  // takes 1001 points, both ends included.
  double lowest = 1, highest = 0, elastic = 0;
  for (int i = 0; i <= 1000; ++i) {
    const double t = i / 1000.0;
    lowest = std::fmin(lowest, E::ease(33, t));
    highest = std::fmax(highest, E::ease(34, t));
    elastic = std::fmax(elastic, E::ease(38, t));
  }
  // Kind 33 dips about a tenth of the way behind the start, and kinds 34 and 38 rise past the end.
  // The tolerance allows for the peak falling between two samples.
  EXPECT_NEAR(lowest, -0.1, 0.01);
  EXPECT_NEAR(highest, 1.1, 0.01);
  EXPECT_NEAR(elastic, 1.37, 0.01);
}

TEST(GeneralEnemyMovementEasing, KindsOutsideTheTableGiveNaN) {
  // 45 is the first number past the last kind. NaN never equals itself, so isnan is needed here.
  for (const lang::Int kind : {45, -1, 1000}) EXPECT_TRUE(std::isnan(E::lerp(kind, 0.5, 0, 10)));
}

}  // namespace
