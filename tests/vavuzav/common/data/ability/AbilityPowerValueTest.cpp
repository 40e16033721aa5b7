// Power interpolation, integer rounding, trigger limits and what ability
// numbers say of their holders.
#include <gtest/gtest.h>

#include <limits>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/AbilityNumberTools.hpp"
#include "vavuzav/common/data/ability/AbilityPowerValue.hpp"
#include "vavuzav/common/data/ability/TriggerLimitTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace abilityPowerValueTest {

namespace {

using namespace vavuzav::common::data::ability;
using vavuzav::error::ClientError;

// The value is a + (b - a) * (power - 1) / (firstMax - 1), with no limit at either end. Between 10
// and 20 with first max 5, power 3 gives 10 + 10 * 2 / 4 = 15, power 7 gives 25 and power 0 gives
// 7.5. In the last case the lowest power minus 1 wraps to 2147483647, so the result is 1 +
// 2147483647.
TEST(AbilityPowerValue, InterpolatesBetweenPowerOneAndFirstMaxAndBeyond) {
  struct Case {
    double a, b;
    lang::Int power, firstMax;
    double expected;
  };
  const Case cases[] = {
      {10, 20, 1, 5, 10}, {10, 20, 5, 5, 20}, {10, 20, 3, 5, 15}, {10, 20, 7, 5, 25},  // extrapolated past b
      {10, 20, 0, 5, 7.5},                                                              // and below a
      {10, 10, 9, 5, 10}, {10, 10, -3, 1, 10},                                          // equal ends: b
      {0.1, 0.2, 2, 2, 0.2}, {0.1, 0.2, 1, 2, 0.1},                                     // an evolved leader
      {3, 3, 7, 1, 3},
      // power - 1 wraps at the lowest power, as every integer subtraction.
      {1, 2, std::numeric_limits<lang::Int>::min(), 2, 2147483648.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(AbilityPowerValue(c.power, c.firstMax).resolve({c.a, c.b}), c.expected)
        << c.a << ".." << c.b << " at " << c.power << " of " << c.firstMax;
  }
  // fromSlv takes only the power and sets the first max to 5.
  EXPECT_EQ(AbilityPowerValue::fromSlv(3), AbilityPowerValue(3, 5));
}

// With a first max of 1 the divisor would be 0, so only equal ends have an answer. A first max
// below 1 is refused before the ends are compared, which is why the equal pair 3 and 3 still fails
// with 14511.
TEST(AbilityPowerValue, RefusesFirstMaxBelowOneAndUnequalEndsAtFirstMaxOne) {
  auto e = vztest::raised<ClientError>([] { AbilityPowerValue(1, 1).resolve({3, 4}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 14510);
  EXPECT_EQ(e->messageText(), "最大Power为1时，最小值与最大值必须一致3:4");
  // First max 0 fails even when the ends are equal.
  e = vztest::raised<ClientError>([] { AbilityPowerValue(1, 0).resolve({3, 3}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 14511);
  EXPECT_EQ(e->messageText(), "最大Power设置了小于1的值0。");
}

// Halves go up, as with floor(x + 0.5): -2.5 becomes -2 and -0.5 becomes 0. std::round would move
// them away from zero, to -3 and -1.
TEST(AbilityPowerValue, RoundsHalvesTowardPositiveInfinity) {
  struct Case {
    double a, b;
    lang::Int expected;
  };
  // At power 2 of first max 3 the value is the middle of the pair.
  const Case cases[] = {{2, 3, 3}, {-2, -3, -2}, {2.4999, 2.4999, 2}, {-2.5001, -2.5001, -3}, {0.5, 0.5, 1}, {-0.5, -0.5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(AbilityPowerValue(2, 3).resolveAsInt({c.a, c.b}), c.expected) << c.a << ".." << c.b;
  }
}

// A limit of 2 turns 5 into 2 and leaves 0 and 2 alone; without a limit, the count passes through.
TEST(TriggerLimitTools, CapsCountsAboveTheLimitOnly) {
  EXPECT_EQ(TriggerLimitTools::limit(lang::Some(2), 0), 0);
  EXPECT_EQ(TriggerLimitTools::limit(lang::Some(2), 2), 2);
  EXPECT_EQ(TriggerLimitTools::limit(lang::Some(2), 5), 2);
  EXPECT_EQ(TriggerLimitTools::limit(lang::None, 5), 5);
}

TEST(AbilityNumberTools, ClassifiesNumbersAndNumbersRules) {
  struct Case {
    lang::Int number;
    AbilityOriginKind kind;
    bool unison;
  };
  const Case cases[] = {{3, AbilityOriginKind::Character, false},     {2, AbilityOriginKind::Character, false},
                        {1002, AbilityOriginKind::Character, true},   {1003, AbilityOriginKind::Character, true},
                        {21, AbilityOriginKind::LeaderAbility, false}, {31, AbilityOriginKind::AbilitySoul, false},
                        {41, AbilityOriginKind::Equipment, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(AbilityNumberTools::originKind(AbilityNumber{c.number}), c.kind) << c.number;
    EXPECT_EQ(AbilityNumberTools::isUnison(AbilityNumber{c.number}), c.unison) << c.number;
  }
  // An origin is the ability number times 1000 plus the rule's number, so 1003 and 1 give 1003001.
  // The rule's number has to stay below 1000, or it would run into the next ability's range: 2 *
  // 1000 + 1000 equals 3 * 1000 + 0.
  EXPECT_EQ(AbilityNumberTools::origin(AbilityNumber::UnisonSkillSlot3, 1).value, 1003001);
  EXPECT_EQ(AbilityNumberTools::origin(AbilityNumber::SkillSlot2, 2).value, 2002);
  EXPECT_EQ(AbilityNumberTools::origin(AbilityNumber::AbilitySoul, 0).value, 31000);
  EXPECT_EQ(AbilityNumberTools::origin(AbilityNumber::Equipment, 1).value, 41001);
  // The leader's ability number is 21, so only the rule's number is passed in: 21 * 1000 + 4.
  EXPECT_EQ(AbilityNumberTools::leaderOrigin(4).value, 21004);
}

}  // namespace

}  // namespace abilityPowerValueTest
