// Held conditions and what they change: direction, the match of selectors
// against contents, which holders carry which content, remaining time and
// the HUD icon's blink counter.
#include <gtest/gtest.h>

#include <string>

#include "lang/Show.hpp"
#include "vavuzav/common/data/character/condition/ConditionTools.hpp"
#include "vavuzav/scene/battle/battle/BattleConstants.hpp"

namespace {

using namespace vavuzav::common::data::character::condition;
using vavuzav::common::data::ability::AdditionalDirectAttackContent;
using C = ConditionChangeContent;
using T = ConditionTargetKind;
using S = ConditionSign;
using D = ConditionDirection;
using E = ElementTargetKind;
using Tools = ConditionChangeContentTools;

// Strength kinds take their direction from the sign of their number, and zero falls on the Bad
// side: AttackPoint 0 is Bad while 0.0001 is Good. Fixed kinds ignore their number, so
// DebuffResistance -1, Speedup -0.5 and ElementDamageCut -500 stay Good, and Poison is Bad at -10.
TEST(ConditionChangeContentTools, DirectionByStrengthOrFixed) {
  struct Case {
    C content;
    D direction;
  };
  const Case cases[] = {
      {C::AttackPoint{0}, D::Bad},
      {C::AttackPoint{0.0001}, D::Good},
      {C::ElementResistance{E{3}, -0.2}, D::Bad},
      {C::CharacterSlayer{{}, 0.5}, D::Good},
      {C::PowerFlipDamage{-0.1}, D::Bad},
      {C::DirectDamage{0.1}, D::Good},
      {C::DebuffResistance{-1}, D::Good},
      {C::Speedup{-0.5}, D::Good},
      {C::ElementDamageCut{E{2}, -500}, D::Good},
      {C::Regeneration{-10}, D::Good},
      {C::Poison{-10}, D::Bad},
      {C::Invincible{}, D::Good},
      {C::Silence{}, D::Bad},
      {C::AdditionalDirectAttack{AdditionalDirectAttackContent{2, 0}}, D::Good},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::getDirection(c.content), c.direction) << lang::show(c.content);
  }
}

// A match needs the same kind and, where the selector has a sign, a direction that agrees with it;
// Both accepts either direction. T::All drops the kind check but keeps the sign check, so poison
// matches All Bad and not All Good. Selectors without a sign go by kind alone, which is why a
// DebuffResistance of -0.5 still matches.
TEST(ConditionChangeContentTools, SelectorsMatchContents) {
  struct Case {
    C content;
    T target;
    bool match;
  };
  const C attackDown = C::AttackPoint{-0.1};
  const C redResistance = C::ElementResistance{E{1}, 0.3};
  const C blueResistance = C::ElementResistance{E{2}, 0.3};
  // Element 0 is matched as a value of its own, not as a wildcard: a selector for element 0 finds
  // this content but neither the red nor the blue one. AllElementResistance is the selector that
  // ignores the element.
  const C allResistance = C::ElementResistance{E{0}, 0.3};
  // The ElementDamageCut selector carries a sign but no element, so the 2 here plays no part in
  // the match.
  const C cut = C::ElementDamageCut{E{2}, 500};
  const C poison = C::Poison{10};
  const C speedup = C::Speedup{0.1};
  const C extra = C::AdditionalDirectAttack{AdditionalDirectAttackContent{3, 0.2}};
  const Case cases[] = {
      {attackDown, T::AttackPoint{S::Bad}, true},
      {attackDown, T::AttackPoint{S::Good}, false},
      {attackDown, T::AttackPoint{S::Both}, true},
      {attackDown, T::SkillDamage{S::Bad}, false},
      {attackDown, T::All{S::Bad}, true},
      {cut, T::ElementDamageCut{S::Bad}, false},
      {cut, T::ElementDamageCut{S::Good}, true},
      {cut, T::ElementDamageCut{S::Both}, true},
      {blueResistance, T::ElementResistance{E{0}, S::Good}, false},
      {blueResistance, T::ElementResistance{E{2}, S::Good}, true},
      {blueResistance, T::ElementResistance{E{2}, S::Bad}, false},
      {blueResistance, T::AllElementResistance{S::Both}, true},
      {redResistance, T::ElementResistance{E{1}, S::Good}, true},
      {redResistance, T::ElementResistance{E{0}, S::Good}, false},
      {allResistance, T::ElementResistance{E{0}, S::Good}, true},
      {allResistance, T::AllElementResistance{S::Good}, true},
      {poison, T::All{S::Good}, false},
      {poison, T::All{S::Bad}, true},
      {poison, T::All{S::Both}, true},
      {poison, T::Poison{}, true},
      {poison, T::Regeneration{}, false},
      {speedup, T::Speedup{}, true},
      {extra, T::AdditionalDirectAttack{}, true},
      {speedup, T::AdditionalDirectAttack{}, false},
      {extra, T::Speedup{}, false},
      {C::DebuffResistance{-0.5}, T::DebuffResistance{}, true},
      {C::PinchSlayer{0.2}, T::PinchSlayer{S::Good}, true},
      {C::PowerFlipDamage{-0.2}, T::PowerFlipDamage{S::Good}, false},
      {C::Piercing{}, T::Flying{}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::matchTarget(c.content, c.target), c.match)
        << lang::show(c.content) << " by " << lang::show(c.target);
  }
}

TEST(ConditionChangeContentTools, EachHolderCarriesItsContents) {
  // One content per constructor, in order; the columns battle, character,
  // enemy as "yes"/"no" letters.
  struct Case {
    C content;
    // Position matters: h[0], h[1] and h[2] are read below as battle, character and enemy, so each
    // string needs three characters.
    const char* holders;  // b c e, '-' where not
  };
  const Case cases[] = {
      {C::AttackPoint{0.1}, "-ce"},         {C::SkillDamage{0.1}, "-c-"},
      {C::ElementResistance{E{1}, 0.1}, "-ce"}, {C::ElementDamageCut{E{1}, 1}, "-ce"},
      {C::CharacterSlayer{{}, 0.1}, "-ce"}, {C::Regeneration{1}, "-ce"},
      {C::Poison{1}, "-ce"},                {C::Invincible{}, "-ce"},
      {C::Paralysis{}, "-ce"},              {C::Frozen{}, "-ce"},
      {C::FeverPoint{0.1}, "-c-"},          {C::Stunify{0.1}, "-c-"},
      {C::PinchSlayer{0.1}, "-c-"},         {C::DebuffResistance{0.1}, "-ce"},
      {C::Piercing{}, "b--"},               {C::Flying{}, "b--"},
      {C::PowerFlipDamage{0.1}, "b--"},     {C::DirectDamage{0.1}, "-c-"},
      {C::Silence{}, "-c-"},                {C::AdditionalDirectAttack{{2, 0}}, "-c-"},
      {C::Speedup{0.1}, "b--"},
  };
  // A new constructor without a row here fails at once, rather than leaving its holders untested.
  ASSERT_EQ(std::size(cases), C::kCount);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    // Ties each row to its constructor's index. Without it a swapped row could still pass, or fail
    // under the wrong name, since the messages take the name from kConstructors[i].
    ASSERT_EQ(c.content.index(), i);
    const std::string h = c.holders;
    // Compares in both directions: a '-' demands that fit returns false, so a holder that accepts
    // too much fails as well.
    EXPECT_EQ(Tools::fit(ConditionSlotOwner::Battle, c.content), h[0] == 'b') << C::kConstructors[i];
    EXPECT_EQ(Tools::fit(ConditionSlotOwner::Character, c.content), h[1] == 'c') << C::kConstructors[i];
    EXPECT_EQ(Tools::fit(ConditionSlotOwner::Enemy, c.content), h[2] == 'e') << C::kConstructors[i];
  }
}

// Builds a condition from the two times the tests vary; timeLimit fills both the first and the
// third constructor argument. The default content has a positive strength, which the Good
// direction checked below depends on.
Condition held(int addedTime, int timeLimit, C content = C::AttackPoint{0.1}) {
  return Condition(timeLimit, addedTime, timeLimit, 0, 1, 1, std::move(content), true, "stats", 0, false);
}

TEST(Condition, RemainingTimeRunsOutAfterTheLastFrame) {
  const Condition c = held(100, 300);
  // Remaining time is addedTime + timeLimit - now: 100 + 300 - 399 leaves 1. At 400 nothing is
  // left but the condition has not expired yet; that comes at 401, when the value turns negative.
  const std::pair<int, int> frames[] = {{100, 300}, {399, 1}, {400, 0}, {401, -1}};
  for (const auto& [now, left] : frames) {
    EXPECT_EQ(c.getRemainingTime(now), left) << now;
    EXPECT_EQ(c.hasExpired(now), left < 0) << now;
  }
  // The tools for a whole condition give the same answers as those for its content, here a Good
  // AttackPoint.
  EXPECT_EQ(ConditionTools::getDirection(c), D::Good);
  EXPECT_TRUE(ConditionTools::matchTarget(c, T::AttackPoint{S::Good}));
}

TEST(Condition, BlinkCounterStartsWithTheLastFramesAndKeepsCounting) {
  constexpr int B = vavuzav::scene::battle::battle::BattleConstants::HUD_CONDITION_ICON_BLINKING_TIME;
  // Created with at most B frames left: blinking at once.
  EXPECT_EQ(held(50, B).blinkFrameCount, lang::Some(0));

  // One frame above the threshold, so the counter starts as None rather than Some(0).
  Condition c = held(50, B + 1);
  EXPECT_TRUE(c.blinkFrameCount.isNone());
  c.updateBlinkFrameCount(50);  // still B + 1 left
  EXPECT_TRUE(c.blinkFrameCount.isNone());
  // 50 + (B + 1) - 51 = B, so the threshold itself already counts as blinking. This first call
  // only sets the counter to 0; the two after it add one each.
  c.updateBlinkFrameCount(51);  // B left
  EXPECT_EQ(c.blinkFrameCount, lang::Some(0));
  c.updateBlinkFrameCount(52);
  c.updateBlinkFrameCount(53);
  EXPECT_EQ(c.blinkFrameCount, lang::Some(2));
  // The time limit growing again does not stop it.
  c.timeLimit += 10 * B;
  // About 11 * B frames are left by now, far above the threshold, yet the count goes from 2 to 3:
  // once the counter holds a value, updates no longer depend on the remaining time.
  c.updateBlinkFrameCount(54);
  EXPECT_EQ(c.blinkFrameCount, lang::Some(3));
}

}  // namespace
