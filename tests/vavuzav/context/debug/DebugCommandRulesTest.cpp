// The developer commands' arithmetic: what waits for data, the chapter
// quest ids, the rank split and the experience of a fractional level.
#include "vavuzav/context/debug/DebugCommandRules.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::debug {
namespace {

TEST(DebugCommandRulesTest, HoldingColumns) {
  using G = GlobalDebugInput;
  const struct {
    G command;
    bool d;
    bool t;
  } cases[] = {
      {G::ChangeScene{}, false, false},      {G::UserManipulate{}, true, true},  {G::TutorialManipulate{}, true, false},
      {G::AchievementManipulate{}, true, true}, {G::AssetDelete{}, false, false}, {G::Quick{}, true, true},
      {G::Reboot{}, false, false},           {G::DeleteUser{}, false, false},    {G::UnlinkTwitter{}, true, false},
      {G::ReloadScene{}, true, false},       {G::SetForceNews{}, false, false},  {G::GetPremiumDailyBonus{}, true, true},
      {G::LoginBonusReset{}, false, false},  {G::Attention{}, false, false},     {G::OpenMarketReview{}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(G::kConstructors[c.command.index()]);
    const auto needs = DebugCommandRules::needsOf(c.command.index());
    EXPECT_EQ(needs.loadedData, c.d);
    EXPECT_EQ(needs.afterTutorialGlobalLoad, c.t);
  }
}

TEST(DebugCommandRulesTest, LastQuestOfAChapterIsExactUpTo2146ThenWraps) {
  EXPECT_EQ(DebugCommandRules::lastQuestOfChapter(1), 1999999);
  EXPECT_EQ(DebugCommandRules::lastQuestOfChapter(7), 7999999);
  EXPECT_EQ(DebugCommandRules::lastQuestOfChapter(2146), 2146999999);
  // 2,147,999,999 taken modulo 2^32 as a signed 32-bit integer.
  EXPECT_EQ(DebugCommandRules::lastQuestOfChapter(2147), static_cast<lang::Int>(2147999999LL - 4294967296LL));
}

TEST(DebugCommandRulesTest, SplitRankIntoWholeAndFraction) {
  const auto [whole, fraction] = DebugCommandRules::splitRank(12.25);
  EXPECT_EQ(whole, 12);
  EXPECT_DOUBLE_EQ(fraction, 0.25);
  // Within the tolerance below an integer: that integer and a tiny minus.
  const auto [w2, f2] = DebugCommandRules::splitRank(13 - 1e-10);
  EXPECT_EQ(w2, 13);
  EXPECT_LT(f2, 0);
}

// Lowest experience of level n: 100 x (n - 1); caps 10 (current) of 12
// (with every over-limit step).
TEST(DebugCommandRulesTest, ExperienceAtAFractionalLevel) {
  DebugCommandRules::CharacterLevels levels{12, 900, [](lang::Int level) { return 100 * (level - 1); }};
  const struct {
    double level;
    bool uncapped;
    lang::Int expected;
  } cases[] = {
      {10.5, true, 950},          // the mean of levels 10 and 11, uncapped
      {10.5, false, 900},         // capped by the current cap's experience
      {12, true, 1100},           // at the highest cap: that level's lowest experience
      {999, false, 900},          // far above: the smaller of the two
      {3, false, 200},            // a whole level
      {3.25, false, 225},         // a quarter of the way
      {12 - 2.5e-10, true, 1100},  // three tolerances reach the highest cap (two would give 1099)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(DebugCommandRules::experienceAtLevel(c.level, c.uncapped, levels), c.expected);
  }
}

TEST(DebugCommandRulesTest, ANegativeExperienceIsRefusedWith2269) {
  DebugCommandRules::CharacterLevels levels{12, 900, [](lang::Int level) { return 100 * (level - 1); }};
  try {
    DebugCommandRules::experienceAtLevel(-3, true, levels);
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 2269);
    EXPECT_EQ(e.messageText(), "指定的角色经验值$ {value} 必须大于或等于0");
  }
}

}  // namespace
}  // namespace vavuzav::context::debug
