// The phrases of preconditions and of one-shot, continuous and opening
// triggers, read from the echo table of UI strings.
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/data/ability/description/AbilityTriggerDifference.hpp"
#include "vavuzav/common/data/ability/description/support/DescriptionAssets.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"

namespace abilityDescriptionGeneratorTriggersTest {

namespace {

namespace ab = vavuzav::common::data::ability;
using namespace ab::instant;
using namespace ab::during;
using ab::AbilityTargetKind;
using ab::AbilityTriggerPullerKind;
using ab::description::AbilityDescriptionGenerator;
using ab::description::GroupTarget;
using ab::description::TriggerLimit;
using vavuzav::common::data::character::condition::ConditionTargetKind;

// The empty limit. It is also the default of battle() below, where the resulting texts carry
// once=false and end in kNoLimit.
const TriggerLimit kNone;
TriggerLimit limit(lang::Int n) { return lang::Some(n); }
// Stem of the one-shot trigger keys. Party make-up triggers use it as well, even when they stand
// as a precondition.
const std::string kTrigger = "ability_description_instant_trigger_kind_";
const std::string kDuring = "ability_description_during_trigger_kind_";
// The conjunction closing a trigger phrase without a limit. It is a key of its own, so even an
// unlimited trigger has an ending to expect.
const std::string kNoLimit = "ability_description_instant_conjunction_trigger_limit_no_limit";
const std::string kOnceConjunction = "ability_description_instant_conjunction_trigger_limit_once";
// Opening of the highlighting template, which wraps a number that differs between the two compared
// rules.
const std::string kMark = "mana_board_learn_window_ability_additional_learned_description_difference content=";

// Shortens the calls for battle triggers. With the default empty target, a puller that is the
// character itself comes out as omittable=true.
std::string battle(const AbilityDescriptionGenerator& g, InstantBattleAbilityTriggerKind k, TriggerLimit l = kNone,
                   GroupTarget target = GroupTarget()) {
  return g.stringfyInstantTrigger(InstantAbilityTriggerKind::Battle{std::move(k), l}, target);
}

// A difference in which every category of number differs.
struct AllDiffer {
  // Must stay declared before the difference, which is built from it: members are initialised in
  // the order of their declaration.
  vztest::DescriptionAssets assets;
  // Members 2 and 3, thresholds 5 and 6, ratios 0.1 and 0.2. No number is shared, so a number left
  // unmarked in a test shows that its phrase does not ask for highlighting, not that the rules
  // agree.
  ab::description::AbilityTriggerDifference d{rule(2, 5, 0.1), rule(3, 6, 0.2), assets};
  // The member count is used twice, in the precondition and in the duration of 60 * members. The
  // two rules therefore last 120 and 180 units, and the duration differs without a parameter of
  // its own.
  static ab::AbilityTrigger rule(lang::Int members, lang::Int threshold, double ratio) {
    return vztest::instantRule(
        ab::pre::AbilityPreconditionKind::Initial{InitialAbilityTriggerKind::Member{{}, members, kNone}},
        InstantAbilityTriggerKind::Battle{InstantBattleAbilityTriggerKind::Count{0, threshold, false, 0}, kNone},
        InstantAbilityContent::ConditionCharacter{AbilityTargetKind::Myself{},
                                                  vavuzav::common::data::character::condition::ConditionChangeContent::
                                                      AttackPoint{ratio},
                                                  60 * members, kNone, 1});
  }
};

// A battle phrase is joined from an optional count, the trigger's own text with its once flag, and
// a conjunction for the limit. The cases fix which parts appear and in what order.
TEST(AbilityDescriptionGeneratorTriggers, PhrasesCountedEventsWithTheirPrefixesAndConjunctions) {
  AllDiffer all;
  // Both generators read the same assets, and one also points at the difference, so the fixture
  // has to outlive them.
  const AbilityDescriptionGenerator plain(all.assets, nullptr);
  const AbilityDescriptionGenerator marked(all.assets, &all.d);
  using K = InstantBattleAbilityTriggerKind;
  struct Case {
    const char* what;
    std::string got, expected;
  };
  // The numbers of Count are the kind, the threshold, the only-real-first flag and the variant. In
  // {0, 5, false, 0} with a limit of one, kind 0 gives power_flip, 5 becomes the prefix, and the
  // limit sets once=true along with the once conjunction. With variant 1 the key gains a 1 and the
  // count moves inside the template, so no prefix is written. Kind 7 adds a level to its phrase,
  // and kind 10 takes the extended form even with variant 0.
  const Case cases[] = {
      {"no count prefix for 1", battle(plain, K::Count{0, 1, false, 0}),
       kTrigger + "power_flip once=false" + kNoLimit},
      {"the count prefix before the count phrase", battle(plain, K::Count{0, 5, false, 0}, limit(1)),
       "ability_description_n_times count=5" + kTrigger + "power_flip once=true" + kOnceConjunction},
      {"the prefix is highlighted as a threshold", battle(marked, K::Count{0, 5, false, 0}),
       kMark + "'ability_description_n_times count=5'" + kTrigger + "power_flip once=false" + kNoLimit},
      {"variant 1 carries its count, never highlighted", battle(marked, K::Count{0, 5, false, 1}, limit(3)),
       kTrigger + "power_flip1 count=5 once=false" + "ability_description_instant_conjunction_trigger_limit_n_times"},
      {"only real first", battle(plain, K::Count{3, 2, true, 0}),
       "ability_description_only_realability_description_n_times count=2" + kTrigger + "fever once=false" + kNoLimit},
      {"a power-flip level", battle(plain, K::Count{7, 1, false, 0}), kTrigger + "power_flip_lv once=false level=2" + kNoLimit},
      {"kinds 10 to 13 are extended whatever the variant", battle(plain, K::Count{10, 4, false, 0}),
       kTrigger + "enemy_kill1 count=4 once=false" + kNoLimit},
      {"the count prefix after a member's count phrase",
       battle(plain, K::CharacterCount{AbilityTriggerPullerKind::Myself{}, 0, 3, false}),
       kTrigger + "revival triggerPuller='ability_description_target_myself' omittable=true once=false" +
           "ability_description_n_times count=3" + kNoLimit},
      {"an extended member count",
       battle(plain, K::CharacterCount{AbilityTriggerPullerKind::Myself{}, 2, 3, false}),
       kTrigger + "damage_count triggerPuller='ability_description_target_myself' omittable=true once=false count=3" +
           kNoLimit},
      {"the numbers of HP, heal, combo and time are never highlighted",
       battle(marked, K::HpLow{AbilityTriggerPullerKind::Myself{}, 0.5}) +
           battle(marked, K::Combo{10, true}) + battle(marked, K::ElapsedTime{90}),
       kTrigger + "hp_low triggerPuller='ability_description_target_myself' omittable=true" +
           " percent='ability_description_percent percent='50'' percent_up_down='ability_description_percent_up percent='50''" +
           " once=false" + kNoLimit + kTrigger + "combo_display count=10 once=false" + kNoLimit + kTrigger +
           "elapsed_time second='1.5' once=false" + kNoLimit},
      {"a battle-wide condition names the whole party",
       battle(plain, K::Condition{lang::None, ConditionTargetKind::Piercing{}, 1}),
       kTrigger + "condition triggerPuller='ability_description_target_ally_all' omittable=true" +
           " condition='ability_description_condition_target_piercing' once=false" + kNoLimit},
      {"an enemy condition in its enemy form",
       battle(plain, K::EnemyCondition{ConditionTargetKind::Frozen{}, 2}),
       "ability_description_n_times count=2" + kTrigger +
           "enemy_condition condition='ability_description_condition_target_enemy_frozen' once=false" + kNoLimit},
  };
  // The label is printed with a failure, since the long texts alone do not tell which rule was
  // broken.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(AbilityDescriptionGeneratorTriggers, PhrasesPartyMakeUpAndPreconditions) {
  AllDiffer all;
  const AbilityDescriptionGenerator plain(all.assets, nullptr);
  const AbilityDescriptionGenerator marked(all.assets, &all.d);
  using I = InitialAbilityTriggerKind;
  using P = ab::pre::AbilityPreconditionKind;
  // An empty group list makes the constraint just the word for allies. The limit of one gives
  // once=true and the once conjunction in every text expected from this trigger.
  const I member = I::Member{{}, 2, limit(1)};
  // The count follows in quotes, unlike the bare count=5 of battle triggers, because the template
  // receives it as a text that may already hold the highlighting.
  const std::string memberText = "constraint='ability_description_target_ally' count=";
  // The precondition's count is highlighted by the precondition flag, the
  // same trigger's by the trigger flag (both set here).
  EXPECT_EQ(marked.stringfyPrecondition(P::Initial{member}, GroupTarget()),
            kTrigger + "member " + memberText + "'" + kMark + "'2'' once=true" + kOnceConjunction);
  // The two paths must produce the same text although they consult different flags. Both flags are
  // set only because the fixture changes the member count and the threshold together.
  EXPECT_EQ(marked.stringfyInstantTrigger(InstantAbilityTriggerKind::Initial{0, member}, GroupTarget()),
            kTrigger + "member " + memberText + "'" + kMark + "'2'' once=true" + kOnceConjunction);
  // Without a difference the same phrase carries a plain '2', so the highlighting changes nothing
  // else in it.
  EXPECT_EQ(plain.stringfyPrecondition(P::Initial{member}, GroupTarget()),
            kTrigger + "member " + memberText + "'2' once=true" + kOnceConjunction);
  // An unconditional precondition has nothing to say and gives an empty text, which leaves the
  // trigger phrase to stand alone.
  EXPECT_EQ(plain.stringfyPrecondition(P::Initial{I::Always{}}, GroupTarget()), "");
  EXPECT_EQ(plain.stringfyAlways(0), "");
  // The number given to the unconditional trigger selects its wording: 0 stays silent and 1 speaks
  // of the first flip.
  EXPECT_EQ(plain.stringfyAlways(1), kTrigger + "first_flip");
  // No target is given, yet the puller is not omittable, the reverse of the battle triggers above.
  // This kind holds no limit and still closes with the once conjunction.
  EXPECT_EQ(plain.stringfyInstantTrigger(InstantAbilityTriggerKind::Initial{0, I::MySelf{}}, GroupTarget()),
            kTrigger + "myself constraint='ability_description_target_ally' omittable=false" + kOnceConjunction);
  // With the character itself as the target the leader phrase becomes omittable, although no flag
  // or limit has changed.
  EXPECT_EQ(plain.stringfyInstantTrigger(InstantAbilityTriggerKind::Initial{0, I::Leader{}},
                                         GroupTarget(lang::Some(AbilityTargetKind(AbilityTargetKind::Myself{})))),
            kTrigger + "leader omittable=true" + kOnceConjunction);
  // Positions count from zero, so 1 is worded as the second character.
  EXPECT_EQ(plain.stringfyInstantTrigger(InstantAbilityTriggerKind::Initial{0, I::CharacterAt{1, {}}}, GroupTarget()),
            kTrigger + "second_character constraint='ability_description_target_ally'" + kOnceConjunction);
  // Variety does carry a limit. Left empty, it gives once=false and the unlimited ending, where
  // the three kinds before it end in once.
  EXPECT_EQ(plain.stringfyInstantTrigger(
                InstantAbilityTriggerKind::Initial{0, I::Variety{ab::instant::PartyCharacterVarietyKind::Race, 3, kNone}},
                GroupTarget()),
            kTrigger + "variety varietyKind='ability_description_variety_race' count='3' once=false" + kNoLimit);
}

// Continuous triggers describe a state that holds, so their expected texts have neither a once
// flag nor a conjunction at the end.
TEST(AbilityDescriptionGeneratorTriggers, PhrasesContinuousStatesAndOpeningRules) {
  AllDiffer all;
  const AbilityDescriptionGenerator g(all.assets, nullptr);
  const AbilityDescriptionGenerator marked(all.assets, &all.d);
  using DC = DuringCharacterAbilityTriggerKind;
  using DB = DuringBattleAbilityTriggerKind;
  // Puts a character state under the character itself as puller, which with an empty target always
  // yields the omittable wording kept in the next constant.
  const auto character = [](DC k) {
    return DuringAbilityTriggerKind::Character{AbilityTriggerPullerKind::Myself{}, std::move(k)};
  };
  const std::string me = "triggerPuller='ability_description_target_myself' omittable=true";
  const std::string poison = "condition='ability_description_condition_target_poison'";
  // The count is 1 both here and in the next check, and only the limit differs. With a limit of
  // one the plain condition phrase is used. Without a limit the counting phrase appears and states
  // count=1.
  EXPECT_EQ(g.stringfyDuringTrigger(character(DC::Condition{ConditionTargetKind::Poison{}, 1, limit(1)}), false,
                                    GroupTarget()),
            kDuring + "condition " + me + " " + poison);
  EXPECT_EQ(g.stringfyDuringTrigger(character(DC::Condition{ConditionTargetKind::Poison{}, 1, kNone}), false,
                                    GroupTarget()),
            kDuring + "condition_count " + me + " " + poison + " count=1");
  // A slayer bonus works against an afflicted opponent, so its condition takes the enemy wording
  // even though the puller is a party member. The template gets the ratio twice, as a plain
  // percent and as an upward one: 0.3 gives 30 in both.
  EXPECT_EQ(g.stringfyDuringTrigger(character(DC::ParameterUp{CharacterFloatParameterKind::ConditionSlayer{
                                                                  ConditionTargetKind::Frozen{}},
                                                              0.3}),
                                    false, GroupTarget()),
            kDuring + "condition_slayer_up " + me +
                " percent='ability_description_percent percent='30'' percent_up_down='" +
                "ability_description_percent_up percent='30'' condition='ability_description_condition_target_enemy_frozen'");
  // A battle-wide condition has no puller of its own and names the whole party. Its limit of one
  // selects the plain phrase, just as for a single character.
  EXPECT_EQ(g.stringfyDuringTrigger(DuringAbilityTriggerKind::Battle{DB::Condition{ConditionTargetKind::Flying{}, 1, limit(1)}},
                                    false, GroupTarget()),
            kDuring + "condition triggerPuller='ability_description_target_ally_all' omittable=true" +
                " condition='ability_description_condition_target_flying'");
  // Continuous counts are never highlighted; a battle parameter's ratio is
  // highlighted as a strength.
  EXPECT_EQ(marked.stringfyDuringTrigger(DuringAbilityTriggerKind::Battle{DB::Combo{10, true}}, false, GroupTarget()),
            kDuring + "combo_low count=10");
  // The ratio 0.2 need not match a ratio in the rules. It is marked because their strengths
  // differ, 0.1 against 0.2, whatever number is being printed.
  const std::string flip = marked.stringfyDuringTrigger(
      DuringAbilityTriggerKind::Battle{DB::ParameterUp{BattleFloatParameterKind::PowerFlipDamage, 0.2}}, false,
      GroupTarget());
  // Searching backwards from position 0 finds only a match at the very start, so this is a prefix
  // test. It proves that the mark opens the percent and leaves the rest of the phrase unchecked.
  EXPECT_EQ(flip.rfind(kDuring + "power_flip_damage_up percent='" + kMark, 0), 0u) << flip;
  // The precondition comes first, then the trigger.
  EXPECT_EQ(g.stringfyPreconditionAndDuringTrigger(
                ab::pre::AbilityPreconditionKind::During{DuringAbilityTriggerKind::Battle{DB::Fever{}}},
                DuringAbilityTriggerKind::Battle{DB::Multiball{2}}, GroupTarget()),
            kDuring + "fever" + kDuring + "multiball count=2");
  // The false argument puts the not-unisonable notice in front, joined without a separator. The
  // boost hands its template one ratio in three wordings: 0.5 becomes 50 as a plain and as an
  // upward percent, but stays 0.5 as a multiplier.
  EXPECT_EQ(g.stringfyOpening(false, ab::OpeningAbilityKind::ManaBoost{0.5}),
            "ability_description_not_unisonable_fullability_description_opening_kind_mana_boost"
            " percent='ability_description_percent percent='50'' percent_up_down='ability_description_percent_up "
            "percent='50'' times='ability_description_times strength='0.5''");
}

}  // namespace

}  // namespace abilityDescriptionGeneratorTriggersTest
