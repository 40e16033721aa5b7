// The phrases of lasting, timed-condition and one-shot effects with the
// wording of their limits, read from the echo table of UI strings.
#include <gtest/gtest.h>

#include <string>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/data/ability/description/support/DescriptionAssets.hpp"

namespace {

namespace ab = vavuzav::common::data::ability;
using namespace ab::instant;
using namespace ab::during;
using ab::AbilityTargetKind;
using ab::description::AbilityDescriptionGenerator;
using ab::description::TriggerLimit;
using vavuzav::common::data::character::condition::ConditionChangeContent;
using vavuzav::common::data::character::condition::ConditionTargetKind;
using vavuzav::error::ClientError;

// A default-made limit holds no number and stands for "no limit", which is not the same as a limit
// of one.
const TriggerLimit kNone;
TriggerLimit limit(lang::Int n) { return lang::Some(n); }
// The echo table returns the key of a string followed by its arguments as name='value', so
// expected texts show which string was chosen and what was put into it.
const std::string kMe = "target='ability_description_target_myself'";
const std::string kOnce = "ability_description_instant_trigger_limit_once";
// Numbers passed as such appear without quotes, unlike the text arguments in the helpers around
// it.
std::string nTimes(int n) { return "ability_description_instant_trigger_limit_n_times count=" + std::to_string(n); }
std::string percentUp(const std::string& n) { return "ability_description_percent_up percent='" + n + "'"; }
std::string maxOf(const std::string& m) { return "ability_description_instant_max_strength max_strength='" + m + "'"; }
// A strength is offered in three forms at once: as a percentage, as a rise in percent and as a
// factor. For 0.3 these are 30, 30 up and 0.3. The helper covers rises only; a negative strength
// is written out in its test.
std::string trio(const std::string& percent, const std::string& ratio) {
  return "percent='ability_description_percent percent='" + percent + "'' percent_up_down='" + percentUp(percent) +
         "' times='ability_description_times strength='" + ratio + "''";
}

InstantAbilityContent onMyself(InstantAbilityInstantCharacterContent c) {
  return InstantAbilityContent::InstantCharacter{AbilityTargetKind::Myself{}, std::move(c)};
}

// Where the limit goes depends on the effect, and what it says depends on the trigger: a number of
// times, or the total that can be reached.
TEST(AbilityDescriptionGeneratorContents, WordsTheLimitOfEachOneShotEffectBeforeOrAfterIt) {
  vztest::DescriptionAssets assets;
  const AbilityDescriptionGenerator g(assets, nullptr);
  using IC = InstantAbilityInstantCharacterContent;
  const std::string stem = "ability_description_instant_content_";
  const std::string heal = stem + "ratio_heal " + kMe + " " + trio("30", "0.3");
  const std::string fixed = stem + "fixed_heal " + kMe + " count='500'";
  struct Case {
    const char* what;
    InstantAbilityContent content;
    // Tells a battle-start trigger from a battle trigger; the fixed heal is worded differently for
    // the two.
    bool initial;
    TriggerLimit limit;
    std::string expected;
  };
  // Maxima are the strength times the limit: 500 x 3 = 1500, a count-up of 2 x 3 = 6, and 0.1 x 1
  // shown as 10 percent. HP states its maximum even at limit 1, while a ratio heal says "once"
  // after the phrase and a barrier before it. A duration of 120 reads as 2 seconds. Extending
  // Speedup drops the target, extending Poison names it.
  const Case cases[] = {
      {"a ratio heal on a battle trigger: the limit after", onMyself(IC::RatioHeal{0.3}), false, limit(2), heal + nTimes(2)},
      {"a fixed heal on a battle trigger: the limit before", onMyself(IC::FixedHeal{500}), false, limit(2), nTimes(2) + fixed},
      {"a fixed heal on an initial trigger: its whole maximum", onMyself(IC::FixedHeal{500}), true, limit(3),
       fixed + maxOf("1500")},
      {"no limit, no wording", onMyself(IC::FixedHeal{500}), true, kNone, fixed},
      {"a lasting HP effect limited to once: its maximum", onMyself(IC::Hp{0.1}), false, limit(1),
       stem + "hp " + kMe + " " + trio("10", "0.1") + maxOf(percentUp("10"))},
      {"a ratio heal limited to once", onMyself(IC::RatioHeal{0.1}), false, limit(1),
       stem + "ratio_heal " + kMe + " " + trio("10", "0.1") + kOnce},
      {"a barrier limited to once", onMyself(IC::Barrier{0.1}), false, limit(1),
       kOnce + stem + "barrier " + kMe + " " + trio("10", "0.1")},
      {"a count-up's maximum is a whole number", onMyself(IC::CountUp{0, 2}), true, limit(3),
       stem + "count_up_skill_invoke " + kMe + " count='ability_description_count_up count=2'" + maxOf("6")},
      {"a lasting effect has no prefix",
       InstantAbilityContent::Common{CommonAbilityContent::Battle{CommonAbilityBattleContent::FeverTime{0.2}}}, false,
       limit(1),
       "ability_description_common_content_fever_time " + trio("20", "0.2") + maxOf(percentUp("20"))},
      {"a timed condition: the prefix, the duration, the condition",
       InstantAbilityContent::ConditionCharacter{AbilityTargetKind::Myself{}, ConditionChangeContent::Invincible{}, 120,
                                                 kNone, 1},
       false, limit(1),
       kOnce + "ability_description_for_second second='2'ability_description_condition_content_invincible " + kMe},
      {"extending a party condition names no target",
       onMyself(IC::ConditionExtend{ConditionTargetKind::Speedup{}, 0.5}), false, kNone,
       "ability_description_common_content_condition_extend_minimal condition='ability_description_condition_target_"
       "speedup' " + trio("50", "0.5")},
      {"extending a member condition names it",
       onMyself(IC::ConditionExtend{ConditionTargetKind::Poison{}, 0.5}), false, kNone,
       "ability_description_common_content_condition_extend " + kMe +
           " condition='ability_description_condition_target_poison' " + trio("50", "0.5")},
      {"enemy damage: both element fields alike",
       InstantAbilityContent::InstantCharacter{AbilityTargetKind::Multiball{}, IC::EnemyDamage{1, 2, 0.5}}, false,
       kNone,
       stem + "enemy_damage target='ability_description_target_multiball' element_short='element_kind_blue' "
              "element='element_kind_blue' parameter='ability_description_prameter_reference_attack' " +
           trio("50", "0.5")},
  };
  // The last argument is false throughout, which asks for the full wording; the short form has its
  // own checks below.
  for (const auto& c : cases) EXPECT_EQ(g.stringfyInstantContent(c.content, c.initial, c.limit, false), c.expected) << c.what;

  // Battle effects read the same first and later.
  const InstantAbilityContent combo = InstantAbilityContent::InstantBattle{InstantAbilityInstantBattleContent::AddCombo{3}};
  // Compares the two calls with each other, not with a fixed text, since only their equality
  // matters here.
  EXPECT_EQ(g.stringfyInstantContent(combo, false, kNone, false), g.stringfyInstantContent(combo, false, kNone, true));
  EXPECT_EQ(g.stringfyInitialWithoutContinuation(), "ability_description_instant_trigger_kind_first_flip once=true");
}

TEST(AbilityDescriptionGeneratorContents, WordsLastingEffectsWithTheirMaximaNeverTheOncePrefix) {
  vztest::DescriptionAssets assets;
  const AbilityDescriptionGenerator g(assets, nullptr);
  using CC = CommonAbilityCharacterContent;
  // Fixes the target to the member itself, so the expected texts can use kMe.
  const auto me = [](CC c) { return CommonAbilityContent::Character{AbilityTargetKind::Myself{}, std::move(c)}; };
  const std::string stem = "ability_description_common_content_";
  const std::string attack = stem + "attack " + kMe + " " + trio("15", "0.15");
  EXPECT_EQ(g.stringfyCommonContent(me(CC::AttackPoint{0.15}), kNone), attack);
  // The maximum is 0.15 x 3, shown as 45 percent up. With a limit of 1 it is still stated, as 15,
  // and no "once" wording appears.
  EXPECT_EQ(g.stringfyCommonContent(me(CC::AttackPoint{0.15}), limit(3)), attack + maxOf(percentUp("45")));
  EXPECT_EQ(g.stringfyCommonContent(me(CC::AttackPoint{0.15}), limit(1)), attack + maxOf(percentUp("15")));
  // The short form has its own key and leaves the target out. For a negative strength the plain
  // percentage and the factor keep their sign, while the "down" wording takes the bare 15, since
  // the word already carries the direction.
  EXPECT_EQ(g.stringfyCommonContent(me(CC::AttackPoint{-0.15}), kNone, true),
            stem + "attack_minimal percent='ability_description_percent percent='-15'' percent_up_down='"
                   "ability_description_percent_down percent='15'' times='ability_description_times strength='-0.15''");
  // This effect has no strength to multiply, so no maximum can be given: a limit of 1 goes
  // unmentioned and a limit of 4 becomes a count in front.
  EXPECT_EQ(g.stringfyCommonContent(me(CC::Scapegoat{}), limit(1)), stem + "scapegoat " + kMe);
  EXPECT_EQ(g.stringfyCommonContent(me(CC::Scapegoat{}), limit(4)), nTimes(4) + stem + "scapegoat " + kMe);
  // Piercing is worded without a target and Poison with one, although both calls pass the member
  // itself.
  EXPECT_EQ(g.stringfyCommonContent(me(CC::ConditionPrevent{ConditionTargetKind::Piercing{}}), kNone),
            stem + "condition_prevent_minimal condition='ability_description_condition_target_piercing'");
  EXPECT_EQ(g.stringfyCommonContent(me(CC::ConditionPrevent{ConditionTargetKind::Poison{}}), kNone),
            stem + "condition_prevent " + kMe + " condition='ability_description_condition_target_poison'");
  // The limit of 3 leaves no trace in the text: neither a count in front nor a maximum after it.
  EXPECT_EQ(g.stringfyCommonContent(me(CC::AdditionalDirectAttack{{2, 0}}), limit(3)),
            stem + "aditional_direct_attack " + kMe + " count=2");
  // The level is an argument of a shared string, not part of its key. Asking for the short form
  // changes nothing here, as the key has no "minimal" ending.
  EXPECT_EQ(g.stringfyCommonContent(CommonAbilityContent::Battle{CommonAbilityBattleContent::PowerFlipLv2Damage{0.1}},
                                    kNone, true),
            stem + "power_flip_damage_lv percent='ability_description_percent percent='10'' percent_up_down='" +
                percentUp("10") + "' level=2");
}

TEST(AbilityDescriptionGeneratorContents, WordsTimedConditionsWithDurationAndStackingAndRefusesTheOtherKind) {
  vztest::DescriptionAssets assets;
  const AbilityDescriptionGenerator g(assets, nullptr);
  using C = ConditionChangeContent;
  const std::string stem = "ability_description_condition_content_";
  const AbilityTargetKind me = AbilityTargetKind::Myself{};
  // The duration is divided by 60 to get seconds: 600 gives 10. The number after the limit is how
  // often the condition may stack; 1 is worded as not stacking, and no maximum follows.
  EXPECT_EQ(g.stringfyConditionCharacterContent(me, C::AttackPoint{0.2}, 600, kNone, 1, false),
            "ability_description_for_second_extend second='10'" + stem + "attack " + kMe + " " + trio("20", "0.2") +
                " can_accumulate=false");
  // With three stacks the maximum is 0.2 x 3, shown as 60 percent up.
  EXPECT_EQ(g.stringfyConditionCharacterContent(me, C::AttackPoint{0.2}, 600, kNone, 3, false),
            "ability_description_for_second_extend second='10'" + stem + "attack " + kMe + " " + trio("20", "0.2") +
                " can_accumulate=true" + "ability_description_instant_max_accumulation max_strength='" +
                percentUp("60") + "'");
  // Poison has a plain amount, so its maximum is a plain number too: 300 x 2 = 600. It also uses
  // the simpler duration string, without the "extend" ending.
  EXPECT_EQ(g.stringfyConditionCharacterContent(me, C::Poison{300}, 60, kNone, 2, true),
            "ability_description_for_second second='1'" + stem +
                "poison_minimal count='300' can_accumulate=true"
                "ability_description_instant_max_accumulation max_strength='600'");
  // A duration that is not a whole number of seconds keeps its fraction: 90 / 60 = 1.5. Searching
  // backwards from position 0 can only match at the start, so this compares the beginning of the
  // phrase and ignores the rest.
  EXPECT_EQ(g.stringfyConditionCharacterContent(me, C::SkillDamage{0.1}, 90, kNone, 1, true)
                .rfind("ability_description_for_second second='1.5'" + stem + "skill_damage_minimal", 0),
            0u);
  // Silence and Frozen state no duration or target. Their limit uses the "flip" strings, which
  // differ from the ones nTimes and kOnce stand for.
  EXPECT_EQ(g.stringfyConditionCharacterContent(me, C::Silence{}, 60, limit(1), 1, false),
            "ability_description_flip_limit_once" + stem + "silence");
  EXPECT_EQ(g.stringfyConditionCharacterContent(me, C::Frozen{}, 60, limit(3), 1, true),
            "ability_description_flip_limit_n_times count=3" + stem + "member_frozen_minimal");
  // The short form is requested, yet this condition keeps its full key and its target. Its limit
  // also takes the place of the duration.
  EXPECT_EQ(g.stringfyConditionCharacterContent(me, C::PinchSlayer{0.1}, 60, limit(1), 1, true),
            "ability_description_flip_limit_once" + stem + "stun_wince_slayer " + kMe + " " + trio("10", "0.1") +
                " can_accumulate=false");
  // A condition on the whole battle has no member to name, so the target is missing; 300 reads as
  // 5 seconds.
  EXPECT_EQ(g.stringfyConditionBattleContent(C::Speedup{0.1}, 300, kNone, 1),
            "ability_description_for_second second='5'" + stem + "speedup " + trio("10", "0.1") +
                " can_accumulate=false");

  // Each of the two functions accepts only its own kind of condition. Both refusals carry code
  // 10010, so only the text tells which way round the mistake was.
  auto e = vztest::raised<ClientError>([&] { g.stringfyConditionCharacterContent(me, C::Flying{}, 60, kNone, 1, false); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 10010);
  EXPECT_EQ(e->messageText(), "Flying不是对角色的条件。");
  e = vztest::raised<ClientError>([&] { g.stringfyConditionBattleContent(C::Invincible{}, 60, kNone, 1); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 10010);
  EXPECT_EQ(e->messageText(), "Invincible是对角色的条件。");
}

}  // namespace
