// The phrase atoms, targets and condition targets of ability texts, read
// from an echo table of UI strings ("key" plain, "key name='v' ..." as a
// template over its context).
#include <gtest/gtest.h>

#include <string>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/data/ability/description/AbilityTriggerDifference.hpp"
#include "vavuzav/common/data/ability/description/support/DescriptionAssets.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"

namespace abilityDescriptionGeneratorTest {

namespace {

namespace ab = vavuzav::common::data::ability;
using ab::AbilityTargetKind;
using ab::AbilityTriggerPullerKind;
using ab::CharacterGroup;
using ab::description::AbilityDescriptionGenerator;
using ab::description::TriggerLimit;
using vavuzav::common::data::character::condition::ConditionSign;
using vavuzav::common::data::character::condition::ConditionTargetKind;
using vavuzav::error::ClientError;

// The empty limit, meaning no limit at all. It serves both as an input and as the expected answer
// where a limit is dropped.
const TriggerLimit kNone;
// Wraps a number as a present limit, so limit(1) and kNone stay distinct cases for the generator.
TriggerLimit limit(lang::Int n) { return lang::Some(n); }

// Expected text of the upward percent template for a number that is already scaled and printed.
// up("30") gives ability_description_percent_up percent='30', which can then be nested inside the
// expectation for a larger phrase.
std::string up(const std::string& n) { return "ability_description_percent_up percent='" + n + "'"; }

// The null difference means no number is highlighted here. The tables start in their full wording
// and switch to the simple one only near the end, so the order of the checks matters.
TEST(AbilityDescriptionGenerator, WordsNumbersMaximaAndLimits) {
  vztest::DescriptionAssets assets;
  const AbilityDescriptionGenerator g(assets, nullptr);
  // Zero takes the upward wording. Only a negative ratio takes the downward one, and there the
  // sign is dropped because the key already carries it: -0.25 prints as 25.
  EXPECT_EQ(g.stringfyPercentUpDown(0), up("0"));
  EXPECT_EQ(g.stringfyPercentUpDown(-0.25), "ability_description_percent_down percent='25'");
  EXPECT_EQ(g.stringfyStrengthTimes(1.5), "ability_description_times strength='1.5'");
  // Durations come in at 60 units to the second, so 90 prints as 1.5. The strength above is
  // printed as it is, without scaling.
  EXPECT_EQ(g.stringfySecondDuring(90), "ability_description_for_second second='1.5'");
  // A count of one is left unsaid: the result is empty, so callers can join it to a phrase without
  // testing for it. The echo table prints integers and booleans bare and puts quotes around texts,
  // hence count=3.
  EXPECT_EQ(g.stringfyCount(1, false), "");
  EXPECT_EQ(g.stringfyCount(3, false), "ability_description_n_times count=3");

  // A repeated effect: the maximum of its limit, or the once prefix.
  EXPECT_EQ(g.stringfyMaxStrengthPercent("P", limit(3), false, 0.1),
            "Pability_description_instant_max_strength max_strength='" + up("30") + "'");
  // With a limit of one the maximum would equal the strength itself, so the phrase gets a once
  // prefix instead. The third argument turns that off: the phrase then keeps its place in front
  // and a maximum of 1 x 10 = 10 follows it. Above, a limit of 3 gives 3 x 10 = 30.
  EXPECT_EQ(g.stringfyMaxStrengthPercent("P", limit(1), false, 0.1), "ability_description_instant_trigger_limit_onceP");
  EXPECT_EQ(g.stringfyMaxStrengthPercent("P", limit(1), true, 0.1),
            "Pability_description_instant_max_strength max_strength='" + up("10") + "'");
  // Without a limit there is no maximum to state, and the phrase comes back unchanged.
  EXPECT_EQ(g.stringfyMaxStrengthPercent("P", kNone, false, 0.1), "P");
  // A stacking effect.
  EXPECT_EQ(g.stringfyMaxAccumulationCount("P", 1, 200), "P");
  // The maximum is the stack count times the strength of one stack, 3 x 200 = 600. A single stack
  // adds nothing, as the line above shows.
  EXPECT_EQ(g.stringfyMaxAccumulationCount("P", 3, 200), "Pability_description_instant_max_accumulation max_strength='600'");

  EXPECT_EQ(g.stringfyPrefixTriggerLimit(limit(1), false), "ability_description_instant_trigger_limit_once");
  // The flag silences only the once wording. A limit of 4 keeps its prefix and its count even when
  // the flag is set, as the next line shows.
  EXPECT_EQ(g.stringfyPrefixTriggerLimit(limit(1), true), "");
  EXPECT_EQ(g.stringfyPrefixTriggerLimit(limit(4), true), "ability_description_instant_trigger_limit_n_times count=4");
  // The conjunction form says only that there are several times, without the number, so limits of
  // 5 and 2 must give the same text. An absent limit still has a phrase of its own rather than an
  // empty one.
  EXPECT_EQ(g.stringfyConjuctionTriggerLimit(limit(5)), g.stringfyConjuctionTriggerLimit(limit(2)));
  EXPECT_EQ(g.stringfyConjuctionTriggerLimit(kNone), "ability_description_instant_conjunction_trigger_limit_no_limit");
  // An index for which the table gives no wording still fills the template, with an empty index
  // text, and does not raise.
  EXPECT_EQ(g.getWithIndex("k", 4), "k index=''");
  EXPECT_EQ(g.stringfyUnisonable(true), "");
  EXPECT_EQ(g.stringfyUnisonable(false), "ability_description_not_unisonable_full");

  // The same generator is kept while the flag changes, so it has to consult the assets at each
  // call and may not cache the wording when it is built.
  assets.simple = true;
  // Element 0 covers all elements and keeps its full name even in simple mode, while a single
  // element such as 2 turns into its icon.
  EXPECT_EQ(g.stringfyElementTarget(0), "element_kind_all_full");
  EXPECT_EQ(g.stringfyElementTarget(2), "element_kind_blue_icon");
  EXPECT_EQ(g.stringfyUnisonable(false), "ability_description_not_unisonable_icon");
  EXPECT_EQ(g.stringfyElementShort(1), g.stringfyElementFull(1));
}

// A difference between two rules decides which numbers are highlighted. Each kind of number is
// looked up separately, so a change in one must not mark the others.
TEST(AbilityDescriptionGenerator, MarksEachCategoryOfNumberWithItsOwnFlag) {
  vztest::DescriptionAssets assets;
  using namespace ab::instant;
  // The two rules built from this differ in the party member count (2 and 3) and in the heal ratio
  // (0.1 and 0.2). The battle trigger's threshold stays at 1, and a heal carries no duration, so
  // neither of those can be marked.
  const auto rule = [](lang::Int members, double heal) {
    return vztest::instantRule(
        ab::pre::AbilityPreconditionKind::Initial{InitialAbilityTriggerKind::Member{{}, members, kNone}},
        InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::Count{0, 1, false, 0}, kNone},
        InstantAbilityContent::InstantCharacter{AbilityTargetKind::Myself{},
                                                InstantAbilityInstantCharacterContent::RatioHeal{heal}});
  };
  const ab::description::AbilityTriggerDifference d(rule(2, 0.1), rule(3, 0.2), assets);
  const AbilityDescriptionGenerator g(assets, &d);
  // The opening of the highlighting template. Its content is quoted without escaping, so marked
  // phrases end in doubled quotes such as '10''.
  const std::string mark = "mana_board_learn_window_ability_additional_learned_description_difference content=";
  EXPECT_EQ(g.stringfyStrengthPercent(0.1), mark + "'ability_description_percent percent='10''");
  // The same 10 percent goes unmarked through this method, which is meant for ratios that are not
  // the strength of the content.
  EXPECT_EQ(g.stringfyPercentNormal(0.1), "ability_description_percent percent='10'");
  EXPECT_EQ(g.stringfyCount(2, true), mark + "'ability_description_n_times count=2'");
  EXPECT_EQ(g.stringfyCount(2, false), "ability_description_n_times count=2");
  // The empty result for a count of one wins over highlighting. Otherwise an empty pair of marks
  // would appear in the text.
  EXPECT_EQ(g.stringfyCount(1, true), "");
  EXPECT_EQ(g.stringfySecondDuring(60), "ability_description_for_second second='1'");
  // A maximum holds a marked phrase and is not marked again.
  EXPECT_EQ(g.stringfyMaxStrengthPercent("P", limit(2), false, 0.1),
            "Pability_description_instant_max_strength max_strength='" + mark + "'" + up("20") + "''");
}

// These questions are answered by static methods from the rule alone, with no table of strings and
// no difference.
TEST(AbilityDescriptionGenerator, GivesTheContentLimitsAndContinuationsTheAssemblyAsks) {
  using namespace ab::instant;
  const auto member = [](TriggerLimit l) {
    return InstantAbilityTriggerKind::Initial{0, InitialAbilityTriggerKind::Member{{}, 2, l}};
  };
  const auto battle = [](TriggerLimit l) {
    return InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::Combo{3, false}, l};
  };
  // A party make-up trigger limited to once reports no limit for its content, while a limit of 3
  // passes through. A battle trigger keeps even its limit of one. Handed to
  // stringfyMaxStrengthPercent, the dropped limit leaves the phrase bare, where a kept one would
  // add the once prefix.
  EXPECT_EQ(AbilityDescriptionGenerator::getContentTriggerLimit(member(limit(1))), kNone);
  EXPECT_EQ(AbilityDescriptionGenerator::getContentTriggerLimit(member(limit(3))), limit(3));
  EXPECT_EQ(AbilityDescriptionGenerator::getContentTriggerLimit(battle(limit(1))), limit(1));
  EXPECT_EQ(AbilityDescriptionGenerator::getContentTriggerLimit(
                InstantAbilityTriggerKind::Initial{0, InitialAbilityTriggerKind::Leader{}}),
            kNone);
  using IC = InstantAbilityInstantCharacterContent;
  // Raising HP counts as a continuing effect although the content is an instant one. A heal on the
  // same target does not, nor does a battle-wide combo gain, so the kind of content decides and
  // not the target.
  EXPECT_TRUE(AbilityDescriptionGenerator::isContinuationInstantContent(
      InstantAbilityContent::InstantCharacter{AbilityTargetKind::Myself{}, IC::Hp{0.1}}));
  EXPECT_FALSE(AbilityDescriptionGenerator::isContinuationInstantContent(
      InstantAbilityContent::InstantCharacter{AbilityTargetKind::Myself{}, IC::RatioHeal{0.1}}));
  EXPECT_FALSE(AbilityDescriptionGenerator::isContinuationInstantContent(
      InstantAbilityContent::InstantBattle{InstantAbilityInstantBattleContent::AddCombo{1}}));
}

TEST(AbilityDescriptionGenerator, PhrasesTargetsPullersAndCharacterGroups) {
  vztest::DescriptionAssets assets;
  const AbilityDescriptionGenerator g(assets, nullptr);
  using vavuzav::common::data::general::ElementKind;
  // One group of each kind, in a fixed order, because the wording of a separator depends on its
  // position in the list.
  const std::vector<CharacterGroup> mixed{CharacterGroup::Element{ElementKind{0}},
                                          CharacterGroup::Speciality{ab::SpecialityType{0}},
                                          CharacterGroup::Race{vavuzav::master::generated::RaceId{"human"}}};
  // The last separator is the "or" form and the earlier ones are plain, so three groups give one
  // of each. The speciality brings its suffix, the race its brackets with the short name from the
  // assets, and the noun for the side closes the phrase. With an empty list only that noun is
  // left.
  EXPECT_EQ(g.stringfyCharacterGroups(mixed, false),
            "element_kind_red_full"
            "ability_description_target_separator"
            "type_knightability_description_character_group_speciality_suffix"
            "ability_description_target_separator_or"
            "ability_description_character_group_race_brackets race='H'"
            "ability_description_target_ally");
  EXPECT_EQ(g.stringfyCharacterGroups({}, true), "ability_description_target_enemy");
  EXPECT_EQ(g.stringfyCharacterGroups({mixed[0]}, false), "element_kind_red_fullability_description_target_ally");
  assets.simple = true;
  EXPECT_EQ(g.stringfyCharacterGroups({mixed[0]}, false), "element_kind_red_iconability_description_target_ally");
  // The flag has to go back before the table below, whose texts are built as the array is
  // initialised and whose constrained party expects the full element name.
  assets.simple = false;

  struct Case {
    std::string got, expected;
  };
  // Member positions count from zero: 0 is worded as the leader and 1 as member_2. Targets and
  // trigger pullers share these words. For the total of the party, the flag chooses between the
  // continuous and the one-shot wording.
  const Case cases[] = {
      {g.stringfyAbilityTarget(AbilityTargetKind::Member{0}), "ability_description_target_leader"},
      {g.stringfyTriggerPuller(AbilityTriggerPullerKind::Member{0}, false), "ability_description_target_leader"},
      {g.stringfyAbilityTarget(AbilityTargetKind::Member{1}),
       "ability_description_target_member_at index='ability_description_target_member_2'"},
      {g.stringfyTriggerPuller(AbilityTriggerPullerKind::TotalOfParty{}, true),
       "ability_description_target_total_of_ally_all_during"},
      {g.stringfyTriggerPuller(AbilityTriggerPullerKind::TotalOfParty{}, false),
       "ability_description_target_total_of_ally_all_instant"},
      {g.stringfyTriggerPuller(AbilityTriggerPullerKind::OneOfParty{}, true), "ability_description_target_one_of_ally_all"},
      {g.stringfyAbilityTarget(AbilityTargetKind::Party{lang::Some(ab::OrCharacterGroup{{mixed[0]}})}),
       "ability_description_target_ally_constraint constraint='element_kind_red_fullability_description_target_ally'"},
      {g.stringfyAbilityTarget(AbilityTargetKind::MinHpRelativeExceptMyself{}),
       "ability_description_target_min_hp_relative_except_myself"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);

  const auto myself = AbilityTriggerPullerKind::Myself{};
  using ab::description::GroupTarget;
  // A puller that is the character itself can go unsaid when the effect also lands on that
  // character, whatever the flag says. With another target it must be named. Only when there is no
  // target does the flag decide.
  EXPECT_TRUE(AbilityDescriptionGenerator::isTriggerPullerOmittable(myself, GroupTarget(lang::Some(AbilityTargetKind(AbilityTargetKind::Myself{}))), false));
  EXPECT_FALSE(AbilityDescriptionGenerator::isTriggerPullerOmittable(myself, GroupTarget(lang::Some(AbilityTargetKind(AbilityTargetKind::Party{}))), true));
  EXPECT_TRUE(AbilityDescriptionGenerator::isTriggerPullerOmittable(myself, GroupTarget(), true));
  EXPECT_FALSE(AbilityDescriptionGenerator::isTriggerPullerOmittable(myself, GroupTarget(), false));
  // Any other puller must be named even with the flag set, here the leader acting for an effect on
  // the character itself.
  EXPECT_FALSE(AbilityDescriptionGenerator::isTriggerPullerOmittable(AbilityTriggerPullerKind::Member{0}, GroupTarget(lang::Some(AbilityTargetKind(AbilityTargetKind::Myself{}))), true));
}

TEST(AbilityDescriptionGenerator, PhrasesConditionTargetsAndRefusesBothWhereNoPhraseExists) {
  vztest::DescriptionAssets assets;
  const AbilityDescriptionGenerator g(assets, nullptr);
  using C = ConditionTargetKind;
  const std::string stem = "ability_description_condition_target_";
  // Both signs are accepted where a phrase for them exists, as for all conditions or for damage
  // cut, whose key carries no sign at all. The refusals at the end cover targets without such a
  // phrase.
  EXPECT_EQ(g.stringfyCondtionTarget(C::All{ConditionSign::Both}, false), stem + "both_all");
  EXPECT_EQ(g.stringfyCondtionTarget(C::ElementDamageCut{ConditionSign::Both}, false), stem + "damage_cut");
  // The second argument picks the enemy or the member wording of the same condition.
  EXPECT_EQ(g.stringfyCondtionTarget(C::Frozen{}, true), stem + "enemy_frozen");
  EXPECT_EQ(g.stringfyCondtionTarget(C::Frozen{}, false), stem + "member_frozen");
  EXPECT_EQ(g.stringfyCondtionTarget(C::AttackPoint{ConditionSign::Good}, false), stem + "good_attack");
  EXPECT_EQ(g.stringfyCondtionTargetDuring(C::AttackPoint{ConditionSign::Good}, false), stem + "good_attack_during");
  EXPECT_EQ(g.stringfyCondtionTarget(C::ElementResistance{{2}, ConditionSign::Bad}, false),
            stem + "bad_resistance element='element_kind_blue_full'");
  EXPECT_EQ(g.stringfyCondtionTarget(C::DebuffResistance{}, false), stem + "good_debuff_resistance");
  // The share target is a number that leads to a resistance phrase: 3 gives the one for all
  // elements and 9 the one for black. The sign is good in both cases.
  EXPECT_EQ(g.stringfyConditionShareTarget(3), stem + "good_resistance element='element_kind_all_full'");
  EXPECT_EQ(g.stringfyConditionShareTarget(9), stem + "good_resistance element='element_kind_black_full'");
  EXPECT_EQ(g.getPartyConditionTarget("k", C::Frozen{}),
            "k triggerPuller='ability_description_target_ally_all' omittable=true condition='" + stem + "member_frozen'");

  struct Refused {
    C target;
    std::string message;
  };
  // The message spells out the target with its arguments, so ElementResistance(3,Both) shows the
  // element as well as the sign.
  const Refused refused[] = {
      {C::AttackPoint{ConditionSign::Both}, "AttackPoint(Both)无法Both指定"},
      {C::ElementResistance{{3}, ConditionSign::Both}, "ElementResistance(3,Both)无法Both指定"},
      {C::DirectDamage{ConditionSign::Both}, "DirectDamage(Both)无法Both指定"},
  };
  for (const auto& r : refused) {
    // The one-shot and the continuous form must refuse alike, so each target goes through both.
    for (bool during : {false, true}) {
      const auto e = vztest::raised<ClientError>([&] {
        during ? g.stringfyCondtionTargetDuring(r.target, false) : g.stringfyCondtionTarget(r.target, false);
      });
      // This has to be an ASSERT, since the lines below dereference the caught error and must not
      // run when nothing was raised.
      ASSERT_TRUE(e) << r.message;
      // The code is the same for every refusal, so only the message tells which target was turned
      // down.
      EXPECT_EQ(e->code(), 10011);
      EXPECT_EQ(e->messageText(), r.message);
    }
  }
}

}  // namespace

}  // namespace abilityDescriptionGeneratorTest
