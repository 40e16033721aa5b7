// Stats by level between key levels, level caps by over-limit step, levels
// by experience, evolution bonuses, and their failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/parameter/CharacterBaseStatusLogic.hpp"
#include "vavuzav/common/data/character/parameter/CharacterEvolutionStatusLogic.hpp"
#include "vavuzav/common/data/character/parameter/CharacterLevelLogic.hpp"
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character;
using namespace vavuzav::common::data::character::parameter;
using vavuzav::error::ClientError;

// Gives a container whose status rows are pairs of a key level and its {HP, attack}. The rows
// belong to character 1001, the id that the tests below look up.
std::shared_ptr<vztest::AbilityAssets> withStatus(std::vector<std::pair<lang::Int, CharacterStatusValues>> rows) {
  auto a = std::make_shared<vztest::AbilityAssets>();
  vztest::putCharacterTables(*a, rows);
  return a;
}

// Returns a copy of the ClientError that the call raises, so a test can read code and message
// without a null check. If none is raised it throws, which ends the test instead of reading an
// empty result.
template <class F>
ClientError failure(F&& f) {
  auto e = vztest::raised<ClientError>(std::forward<F>(f));
  if (!e) throw std::runtime_error("no ClientError");
  return *e;
}

// Between two key levels the value is weighted by distance and rounded up. From 100 at level 1 to
// 200 at level 10, level 5 is 100 + 100 * 4/9 = 144.4, so 145, and level 9 is 188.9, so 189.
TEST(CharacterBaseStatusLogic, InterpolatesBetweenKeyLevelsWithAPlainCeilingAndStaysFlatAfterTheLast) {
  struct Case {
    std::string what;
    std::vector<std::pair<lang::Int, CharacterStatusValues>> rows;
    std::vector<std::pair<lang::Int, lang::Int>> hpByLevel;
  };
  // In the second case the weighted sum of 15 and 15 lands a hair above 15 in floating point, and
  // the ceiling has no tolerance, so level 2 gives 16. Rewriting the formula as start plus
  // difference times fraction would give 15 and change the stats.
  const std::vector<Case> cases = {
      {"two rows", {{1, {100, 0}}, {10, {200, 0}}}, {{1, 100}, {5, 145}, {9, 189}, {10, 200}, {80, 200}}},
      {"equal neighbours sum above themselves", {{1, {15, 0}}, {4, {15, 0}}}, {{1, 15}, {2, 16}, {4, 15}}},
      {"one row", {{20, {7, 0}}}, {{20, 7}, {99, 7}}},
  };
  for (const auto& c : cases) {
    const CharacterBaseStatusLogic logic(1001, *withStatus(c.rows));
    for (const auto& [level, hp] : c.hpByLevel) EXPECT_EQ(logic.getHpAt(level), hp) << c.what << " level " << level;
  }
  // Attack follows the same rule on its own column: 50 + 100 * 4/9 = 94.4, rounded up to 95.
  const CharacterBaseStatusLogic logic(1001, *withStatus({{1, {100, 50}}, {10, {200, 150}}}));
  EXPECT_EQ(logic.getAtkAt(5), 95);
}

// The result is a zero-based row index, not a level. Levels 9 and 10 check both sides of a key
// level, 60 hits the last row exactly, and 99 must stay on that row instead of running past it.
TEST(CharacterBaseStatusLogic, TheRowSearchFindsTheLastKeyLevelNotAboveTheLevel) {
  // Enough rows that the halving takes several passes.
  const CharacterBaseStatusLogic logic(
      1001, *withStatus({{1, {1, 0}}, {10, {1, 0}}, {20, {1, 0}}, {30, {1, 0}}, {40, {1, 0}}, {50, {1, 0}}, {60, {1, 0}}}));
  const std::vector<std::pair<lang::Int, lang::Int>> cases = {{1, 0},  {9, 0},  {10, 1}, {19, 1}, {25, 2}, {39, 3},
                                                              {40, 4}, {51, 5}, {59, 5}, {60, 6}, {99, 6}};
  for (const auto& [level, row] : cases) EXPECT_EQ(logic.searchRowIndex(level), row) << level;
}

// The two failures come at different times: an id without an entry fails in the constructor, while
// a level below the first key level fails when a stat is asked for. There is no extrapolation
// downwards.
TEST(CharacterBaseStatusLogic, NoStatusEntryOrALevelBelowTheFirstFail) {
  const auto a = withStatus({{20, {7, 0}}});
  const auto noEntry = failure([&] { CharacterBaseStatusLogic(1002, *a); });
  EXPECT_EQ(noEntry.code(), 8013);
  EXPECT_EQ(noEntry.messageText(), "在角色状态主数据中没有角色ID:1002信息");
  const CharacterBaseStatusLogic logic(1001, *a);
  const auto below = failure([&] { logic.getHpAt(19); });
  EXPECT_EQ(below.code(), 2268);
  EXPECT_EQ(below.messageText(), "与角色ID: 1001、 等级: 19 对应的状态未定义");
  // The table itself not loaded is the container's 8013.
  const auto empty = std::make_shared<vztest::AbilityAssets>();
  EXPECT_EQ(failure([&] { CharacterBaseStatusLogic(1001, *empty); }).code(), 8013);
}

// For rarity 5 the cap goes from 50 at step 0 to 70 at step 4. Steps -1 and 5 lie just outside and
// are refused rather than clamped, with the rarity and the allowed range in the message.
TEST(CharacterLevelLogic, LevelCapsRiseByStepWithinTheRaritysRange) {
  const CharacterLevelLogic levels(5, vztest::characterAssets());
  for (lang::Int step = 0; step <= 4; ++step) EXPECT_EQ(levels.getLevelCap(step), 50 + 5 * step);
  EXPECT_EQ(levels.getMaxOverLimitStep(), 4);
  for (const lang::Int step : {-1, 5}) {
    const auto e = failure([&] { levels.getLevelCap(step); });
    EXPECT_EQ(e.code(), 2275);
    EXPECT_EQ(e.messageText(), "稀有度[5]的上限突破必须在 0 回 ～ 4 回的范围内");
  }
  EXPECT_DOUBLE_EQ(levels.getHpUpByOverLimit(3), 24);
  // Construction and call are both inside the lambda, so this pins the error code but not which of
  // the two raises it.
  EXPECT_DOUBLE_EQ(levels.getAtkUpByOverLimit(3), 6);
  // A rarity without rows fails in the table's lookup.
  EXPECT_EQ(failure([&] { CharacterLevelLogic(4, vztest::characterAssets()).getLevelCap(0); }).code(), 8601);
}

// Only levels with a row can be reached: after level 3 at 250 the next threshold is level 50 at
// 50000, so 49999 is still level 3. Experience beyond the last threshold stays at level 70, and -1
// is below the first one and fails.
TEST(CharacterLevelLogic, ExperienceReachesTheLastLevelWhoseThresholdItIsNotBelow) {
  const CharacterLevelLogic levels(5, vztest::characterAssets());
  const std::vector<std::pair<lang::Int, lang::Int>> cases = {
      {0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {49999, 3}, {50000, 50}, {61500, 61}, {70000, 70}, {99999999, 70}};
  for (const auto& [experience, level] : cases) EXPECT_EQ(levels.getLevelByExperience(experience), level) << experience;
  const auto e = failure([&] { levels.getLevelByExperience(-1); });
  EXPECT_EQ(e.code(), 7201);
  EXPECT_EQ(e.messageText(), "CharacterLevel主数据中没有行");

  // The 24 thresholds are levels 1 to 3 and 50 to 70. The experience to the next level is that
  // level's total threshold, not the amount still missing: level 2 gives 250. Step 0 caps at level
  // 50, so there is no next level there, while step 1 allows level 51 at 51000.
  EXPECT_EQ(levels.getThresholds().size(), 24u);
  EXPECT_EQ(levels.getLowestExperienceByLevel(3), 250);
  EXPECT_EQ(levels.getTotalExperienceToNextLevel(0, 50), lang::None);
  EXPECT_EQ(levels.getTotalExperienceToNextLevel(1, 50), lang::Some(51000));
  EXPECT_EQ(levels.getTotalExperienceToNextLevel(0, 2), lang::Some(250));
}

// The value is the sum of the bonuses up to the level: HP is 30 at level 1 and 70 at level 2, so
// the second step adds 40. Level 3 gives 0, not the sum of level 2.
TEST(CharacterEvolutionStatusLogic, BonusesAddUpToTheLevelAndLevelsOutsideOneAndTwoReadNothing) {
  const CharacterEvolutionStatusLogic five(5, vztest::characterAssets());
  EXPECT_EQ(five.getHpPlusValue(0), 0);
  EXPECT_EQ(five.getHpPlusValue(1), 30);
  EXPECT_EQ(five.getHpPlusValue(2), 70);
  EXPECT_EQ(five.getHpPlusValue(3), 0);
  EXPECT_EQ(five.getPlusValue(2, EvolutionPlusValueKind::Attack), 7);
  EXPECT_EQ(five.getPlusValue(1, EvolutionPlusValueKind::Hp), 30);

  // Rarity 4 has no bonus rows here, which makes reads visible: levels 0 and 3 return 0 without
  // touching the table, while level 1 needs a row and fails.
  const CharacterEvolutionStatusLogic four(4, vztest::characterAssets());
  EXPECT_EQ(four.getAtkPlusValue(0), 0);
  EXPECT_EQ(four.getAtkPlusValue(3), 0);
  const auto e = failure([&] { four.getAtkPlusValue(1); });
  EXPECT_EQ(e.code(), 8013);
  EXPECT_EQ(e.messageText(), "角色进化等级:1在角色进化等级主数据上不存在");
}

}  // namespace
