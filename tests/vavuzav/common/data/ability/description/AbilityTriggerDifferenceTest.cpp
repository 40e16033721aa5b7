// Which categories of numbers differ between two versions of one rule, and
// which pairs of rules have different shapes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/description/AbilityTriggerDifference.hpp"
#include "vavuzav/common/data/ability/description/support/DescriptionAssets.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"

namespace abilityTriggerDifferenceTest {

namespace {

namespace ab = vavuzav::common::data::ability;
using namespace ab::instant;
using namespace ab::during;
using ab::AbilityTrigger;
using ab::description::AbilityTriggerDifference;
using ab::pre::AbilityPreconditionKind;
using vavuzav::common::data::character::condition::ConditionChangeContent;
using vavuzav::error::ClientError;
using vztest::always;

// Passed wherever a rule takes a limit the tests do not care about. It must stay above count(),
// which uses it as a default argument.
const lang::Option<lang::Int> kNoLimit;

// Only the first number is compared as a threshold; the limit is not, as one of the cases below
// shows.
InstantAbilityTriggerKind count(lang::Int threshold, lang::Option<lang::Int> limit = kNoLimit) {
  return InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::Count{0, threshold, false, 0}, limit};
}
// Carries no number to compare. A difference found in a precondition therefore stays in place,
// where count() would overwrite it.
InstantAbilityTriggerKind initialAlways() {
  return InstantAbilityTriggerKind::Initial{0, InitialAbilityTriggerKind::Always{}};
}
// The target is fixed because targets are not compared, so only the content can make two rules
// differ.
InstantAbilityContent onMyself(InstantAbilityInstantCharacterContent c) {
  return InstantAbilityContent::InstantCharacter{ab::AbilityTargetKind::Myself{}, std::move(c)};
}
// With the default trigger both sides share the count of 5, so two heals can differ only in their
// strength.
AbilityTrigger heal(double ratio, InstantAbilityTriggerKind trigger = count(5)) {
  return vztest::instantRule(always(), std::move(trigger), onMyself(InstantAbilityInstantCharacterContent::RatioHeal{ratio}));
}
// The group list is left empty so that the member count is the one thing that varies. Its
// difference shows up in the precondition flag.
AbilityPreconditionKind members(lang::Int n) {
  return AbilityPreconditionKind::Initial{InitialAbilityTriggerKind::Member{{}, n, kNoLimit}};
}
// A lasting precondition on one character. As with members(), a different number sets the
// precondition flag.
AbilityPreconditionKind hp(double ratio) {
  return AbilityPreconditionKind::During{DuringAbilityTriggerKind::Character{
      ab::AbilityTriggerPullerKind::Myself{}, DuringCharacterAbilityTriggerKind::Hp{ratio, true}}};
}
// A battle-wide precondition behaves differently from hp(): its difference goes to the rule's own
// threshold flag, where the trigger's comparison can then replace it.
AbilityPreconditionKind combo(lang::Int n) {
  return AbilityPreconditionKind::During{DuringAbilityTriggerKind::Battle{DuringBattleAbilityTriggerKind::Combo{n, false}}};
}
// The ratio keeps its default on both sides, so a flag that is set must come from the
// precondition.
AbilityTrigger attackDuring(AbilityPreconditionKind pre, double ratio = 0.1) {
  return vztest::duringOnMyself(CommonAbilityCharacterContent::AttackPoint{ratio}, std::move(pre));
}
// Takes both a duration and a ratio, so a case can change one and hold the other: 300 against 360
// at the same 0.2 sets the frame flag alone.
AbilityTrigger timed(lang::Int frames, double ratio) {
  return vztest::instantRule(always(), count(1),
                             InstantAbilityContent::ConditionCharacter{ab::AbilityTargetKind::Myself{},
                                                                       ConditionChangeContent::AttackPoint{ratio},
                                                                       frames, kNoLimit, 1});
}
// The duration is fixed at 60, so only the kind of effect differs between two such rules.
AbilityTrigger duration(InstantAbilityDurationTimeCharacterContent c) {
  return vztest::instantRule(always(), count(1),
                             InstantAbilityContent::DurationTimeCharacter{ab::AbilityTargetKind::Myself{}, std::move(c),
                                                                          60, kNoLimit});
}
// Two numbers in one effect, of which only the damage is compared: 2 against 3 attacks at damage
// 0.5 sets no flag.
AbilityTrigger extraAttacks(lang::Int times, double damage) {
  return vztest::duringOnMyself(CommonAbilityCharacterContent::AdditionalDirectAttack{{times, damage}});
}

// The order within a pair matters, since the current rule decides what is looked at. A scapegoat
// has no number to compare and accepts an ease of heal on the other side, while the reverse pair
// raises.
TEST(AbilityTriggerDifference, SetsTheFlagsOfTheCategoriesThatDifferOrRaisesForAnotherShape) {
  // Expected flags: own threshold, precondition threshold, strength, frame;
  // none when the shapes differ (2327).
  struct Flags {
    // The cases fill these by position, so a change of order here would silently change what each
    // case expects.
    bool threshold, precondition, strength, frame;
  };
  struct Case {
    const char* what;
    AbilityTrigger current, other;
    // Empty means that building the difference must raise; flags mean that it must succeed with
    // exactly these values.
    std::optional<Flags> expected;
  };
  using IC = InstantAbilityInstantCharacterContent;
  using DT = InstantAbilityDurationTimeCharacterContent;
  // For reals, 0.25 and 0.2500005 are 0.0000005 apart, under the tolerance, while 0.25 and 0.3 are
  // not. For combo preconditions of 10 and 20, an always-on trigger leaves the threshold flag set,
  // but equal counts of 5 in the trigger are compared afterwards and reset it to false.
  const Case cases[] = {
      {"two equal rules", heal(0.25), heal(0.25), Flags{false, false, false, false}},
      {"reals within 0.000001 are equal", heal(0.25), heal(0.2500005), Flags{false, false, false, false}},
      {"reals further apart differ", heal(0.25), heal(0.3), Flags{false, false, true, false}},
      {"equal fixed heals",
       vztest::instantRule(always(), count(5), onMyself(IC::FixedHeal{100})),
       vztest::instantRule(always(), count(5), onMyself(IC::FixedHeal{100})), Flags{false, false, false, false}},
      {"fixed heals compare exactly",
       vztest::instantRule(always(), count(5), onMyself(IC::FixedHeal{100})),
       vztest::instantRule(always(), count(5), onMyself(IC::FixedHeal{101})), Flags{false, false, true, false}},
      {"a member count in the precondition",
       vztest::instantRule(members(2), count(5), onMyself(IC::Hp{0.1})),
       vztest::instantRule(members(3), count(5), onMyself(IC::Hp{0.1})), Flags{false, true, false, false}},
      {"a continuous HP precondition", attackDuring(hp(0.5)), attackDuring(hp(0.7)), Flags{false, true, false, false}},
      {"an HP threshold against a condition held", attackDuring(hp(0.5)),
       attackDuring(AbilityPreconditionKind::During{DuringAbilityTriggerKind::Character{
           ab::AbilityTriggerPullerKind::Myself{},
           DuringCharacterAbilityTriggerKind::Condition{
               vavuzav::common::data::character::condition::ConditionTargetKind::Poison{}, 1, kNoLimit}}}),
       std::nullopt},
      {"a battle-wide precondition stays when the trigger compares nothing",
       vztest::instantRule(combo(10), initialAlways(), onMyself(IC::Hp{0.1})),
       vztest::instantRule(combo(20), initialAlways(), onMyself(IC::Hp{0.1})), Flags{true, false, false, false}},
      {"the trigger's comparison replaces the precondition's",
       vztest::instantRule(combo(10), count(5), onMyself(IC::Hp{0.1})),
       vztest::instantRule(combo(20), count(5), onMyself(IC::Hp{0.1})), Flags{false, false, false, false}},
      {"combos that differ in display",
       heal(0.1, InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::Combo{10, false}, kNoLimit}),
       heal(0.1, InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::Combo{10, true}, kNoLimit}),
       std::nullopt},
      {"limits and targets are not compared", heal(0.1, count(5, lang::Some(lang::Int{1}))),
       vztest::instantRule(always(), count(5), InstantAbilityContent::InstantCharacter{
                                                   ab::AbilityTargetKind::Party{}, IC::RatioHeal{0.1}}),
       Flags{false, false, false, false}},
      {"a scapegoat against an ease of heal looks at nothing", duration(DT::Scapegoat{}), duration(DT::EaseOfHeal{0.1}),
       Flags{false, false, false, false}},
      {"an ease of heal against a scapegoat", duration(DT::EaseOfHeal{0.1}), duration(DT::Scapegoat{}), std::nullopt},
      {"a timed condition's duration", timed(300, 0.2), timed(360, 0.2), Flags{false, false, false, true}},
      {"elapsed time is a threshold, not a duration",
       heal(0.1, InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::ElapsedTime{600}, kNoLimit}),
       heal(0.1, InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::ElapsedTime{900}, kNoLimit}),
       Flags{true, false, false, false}},
      {"an opening rule against an instant rule", vztest::openingRule(ab::OpeningAbilityKind::ManaBoost{0.1}),
       heal(0.1), std::nullopt},
      {"opening ratios", vztest::openingRule(ab::OpeningAbilityKind::ManaBoost{0.1}),
       vztest::openingRule(ab::OpeningAbilityKind::ManaBoost{0.2}), Flags{false, false, true, false}},
      {"extra attacks compare their damage, not their count", extraAttacks(2, 0.5), extraAttacks(3, 0.5),
       Flags{false, false, false, false}},
  };
  vztest::DescriptionAssets assets;
  for (const auto& c : cases) {
    // The comparison runs in the constructor, which may raise. The optional lets the object be
    // built inside the lambda and read afterwards, and it stays empty when the constructor raises.
    std::optional<AbilityTriggerDifference> d;
    const auto e = vztest::raised<ClientError>([&] { d.emplace(c.current, c.other, assets); });
    if (!c.expected) {
      // Stops the test instead of going on, because the next checks read the error.
      ASSERT_TRUE(e) << c.what;
      EXPECT_EQ(e->code(), 2327) << c.what;
      EXPECT_EQ(e->messageText(), "比較対象のAbilityTriggerの構造が異なります") << c.what;
      // There is no difference object in this branch, so the flag checks below must not be
      // reached.
      continue;
    }
    // Guards the reads of d that follow, which are valid only if the constructor finished.
    ASSERT_FALSE(e) << c.what;
    EXPECT_EQ(d->differentThreshold, c.expected->threshold) << c.what;
    EXPECT_EQ(d->differentPreconditionThreshold, c.expected->precondition) << c.what;
    EXPECT_EQ(d->differentStrength, c.expected->strength) << c.what;
    EXPECT_EQ(d->differentFrame, c.expected->frame) << c.what;
  }
}

// Each convert call returns its text untouched unless the flag of its category is set, and only
// then does it need the template from the assets.
TEST(AbilityTriggerDifference, HighlightsOnlyTheCategoriesThatDifferAndLooksUpNothingElse) {
  vztest::DescriptionAssets assets;
  const AbilityTriggerDifference same(heal(0.25), heal(0.25), assets);
  EXPECT_EQ(same.convertStrength("5"), "5");
  EXPECT_EQ(same.convertThreshold("5", true), "5");
  EXPECT_EQ(same.convertFrame("5"), "5");
  // Covers the constructor as well as the three calls. It has to come before the highlight below,
  // which looks up a text in the same assets.
  EXPECT_EQ(assets.lookups, 0);

  // Only the member counts differ, 2 against 3; the trigger count of 5 and the effect's 0.1 are
  // equal. Just one of the four flags is therefore set.
  const AbilityTriggerDifference pre(vztest::instantRule(members(2), count(5), onMyself(InstantAbilityInstantCharacterContent::Hp{0.1})),
                                     vztest::instantRule(members(3), count(5), onMyself(InstantAbilityInstantCharacterContent::Hp{0.1})),
                                     assets);
  // The second argument picks the flag: true asks for the precondition's threshold, which differs,
  // and false for the rule's own, which does not. The same object thus marks the 2 and leaves the
  // 5 plain.
  EXPECT_EQ(pre.convertThreshold("2", true),
            "mana_board_learn_window_ability_additional_learned_description_difference content='2'");
  EXPECT_EQ(pre.convertThreshold("5", false), "5");
  EXPECT_EQ(pre.convertStrength("10"), "10");
}

}  // namespace

}  // namespace abilityTriggerDifferenceTest
