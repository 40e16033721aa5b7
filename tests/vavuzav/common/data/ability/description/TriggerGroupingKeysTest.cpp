// Which rules share an occasion: the grouping keys of continuous and
// one-shot rules, as tables of pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/description/AbilityContentCondition.hpp"
#include "vavuzav/common/data/ability/description/DeepEquality.hpp"
#include "vavuzav/common/data/ability/description/DuringAbilityTriggerCondition.hpp"
#include "vavuzav/common/data/ability/description/InstantAbilityTriggerCondition.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerMasterValue.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerMasterValue.hpp"

namespace triggerGroupingKeysTest {

namespace {

namespace ab = vavuzav::common::data::ability;
using namespace ab::instant;
using namespace ab::during;
using ab::AbilityTargetKind;
using ab::AbilityTriggerPullerKind;
using ab::CharacterGroup;
using ab::description::AbilityContentCondition;
using ab::description::DuringAbilityTriggerCondition;
using ab::description::InstantAbilityTriggerCondition;
using ab::pre::AbilityPreconditionKind;
using vavuzav::common::data::character::condition::ConditionSign;
using vavuzav::common::data::character::condition::ConditionTargetKind;
using vavuzav::common::data::general::ElementKind;
using L = lang::Option<lang::Int>;

// The empty limit. It is typed as the option so that it can also stand in the braces of a master
// record.
const L kNone;
L limit(lang::Int n) { return lang::Some(n); }
AbilityPreconditionKind always() { return AbilityPreconditionKind::Initial{InitialAbilityTriggerKind::Always{}}; }
// The empty first field is a group list with no groups, so rows built from this precondition
// differ in the number n alone.
AbilityPreconditionKind members(lang::Int n) {
  return AbilityPreconditionKind::Initial{InitialAbilityTriggerKind::Member{{}, n, kNone}};
}
const AbilityTriggerPullerKind kMe = AbilityTriggerPullerKind::Myself{};

// The trigger kind comes first here so that the puller can default to kMe, while the record itself
// stores the puller first.
DuringAbilityTriggerKind character(DuringCharacterAbilityTriggerKind k, AbilityTriggerPullerKind p = kMe) {
  return DuringAbilityTriggerKind::Character{std::move(p), std::move(k)};
}

// Two rules match when the unisonable flag, the precondition, the puller and the converted trigger
// all agree. The rows change one of these at a time, so a row that expects false shows which part
// kept the rules apart.
TEST(DuringAbilityTriggerCondition, MatchesRulesThatShareAnOccasion) {
  using C = DuringCharacterAbilityTriggerKind;
  using B = DuringBattleAbilityTriggerKind;
  // Both keys are built while the table is, so the conversion of every trigger has already run
  // before the first match is checked.
  struct Case {
    const char* what;
    DuringAbilityTriggerCondition a, b;
    bool match;
  };
  // Defaults keep the flag and the precondition equal on both sides, so a row names them only when
  // they are what it tests.
  const auto key = [](DuringAbilityTriggerKind t, bool unisonable = true, AbilityPreconditionKind p = always()) {
    return DuringAbilityTriggerCondition(unisonable, std::move(p), t);
  };
  // The limit is passed each time because a lasting condition keeps it in its key: limit 1 against
  // no limit is no match, unlike the one-shot counts further down.
  const auto poison = [](lang::Int n, L l) { return character(C::Condition{ConditionTargetKind::Poison{}, n, l}); };
  // Triggers without a master value of their own fall back to a common one, which is why a
  // parameter threshold matches a barrier and an enemy count matches fever. The character and
  // battle rows still stay apart, since a character trigger also brings its puller. The NaN row
  // would fail under a plain == on doubles, where NaN differs from itself.
  const Case cases[] = {
      {"HP low against HP high", key(character(C::Hp{0.5, true})), key(character(C::Hp{0.5, false})), false},
      {"HP low at two ratios", key(character(C::Hp{0.5, true})), key(character(C::Hp{0.3, true})), false},
      {"a held condition at the same count and limit", key(poison(1, limit(1))), key(poison(1, limit(1))), true},
      {"a held condition with another limit", key(poison(1, limit(1))), key(poison(1, kNone)), false},
      {"the same trigger by another puller", key(character(C::Hp{0.5, true})),
       key(character(C::Hp{0.5, true}, AbilityTriggerPullerKind::Member{1})), false},
      {"another unisonable flag", key(character(C::Barrier{}), true), key(character(C::Barrier{}), false), false},
      {"another number in the precondition", key(character(C::Barrier{}), true, members(2)),
       key(character(C::Barrier{}), true, members(3)), false},
      {"a parameter threshold and a barrier are one occasion",
       key(character(C::ParameterUp{CharacterFloatParameterKind::Attack{}, 0.3})), key(character(C::Barrier{})), true},
      {"a character state never matches a battle state",
       key(character(C::ParameterUp{CharacterFloatParameterKind::Attack{}, 0.3})),
       key(DuringAbilityTriggerKind::Battle{B::Fever{}}), false},
      {"an enemy count and the fever state are one occasion", key(DuringAbilityTriggerKind::Battle{B::Enemy{3, false}}),
       key(DuringAbilityTriggerKind::Battle{B::Fever{}}), true},
      {"a resistance of one element converts to the fever value",
       key(character(C::Condition{ConditionTargetKind::ElementResistance{{2}, ConditionSign::Good}, 1, limit(1)})),
       key(character(C::Barrier{})), true},
      {"NaN thresholds are equal", key(character(C::Hp{std::numeric_limits<double>::quiet_NaN(), true})),
       key(character(C::Hp{std::numeric_limits<double>::quiet_NaN(), true})), true},
  };
  // Only a.match(b) is called, so the table says nothing about the opposite direction. A row where
  // that matters needs a second row with its sides swapped.
  for (const auto& c : cases) EXPECT_EQ(c.a.match(c.b), c.match) << c.what;

  // A groups puller in another order is another puller.
  const auto groups = [](ElementKind x, ElementKind y) {
    // The two elements go into the group list in the order given, so groups({0}, {1}) and
    // groups({1}, {0}) hold the same members in a different sequence.
    return AbilityTriggerPullerKind::OneOfParty{
        lang::Some(ab::OrCharacterGroup{{CharacterGroup::Element{x}, CharacterGroup::Element{y}}})};
  };
  // Group lists are compared position by position, not as sets.
  EXPECT_FALSE(key(character(C::Barrier{}, groups({0}, {1}))).match(key(character(C::Barrier{}, groups({1}, {0})))));
  // The counterpart with equal order shows that the mismatch above comes from the order and not
  // from group pullers failing to match at all.
  EXPECT_TRUE(key(character(C::Barrier{}, groups({0}, {1}))).match(key(character(C::Barrier{}, groups({0}, {1})))));

  // The key holds the master value as a master row would write it: the
  // count as a number of every power level, the owner as the puller of the
  // record (the real puller is held apart), the limit as given.
  using MV = DuringAbilityTriggerMasterValue;
  // Myself is expected as the owner even where the trigger names a groups puller, as in the poison
  // case that follows.
  const ab::AbilityTriggerPullerMasterValue owner = ab::AbilityTriggerPullerMasterValue::Myself{};
  // The count 2 becomes the pair (2, 2), the same at the first and the last power level, and the
  // limit 3 stays. The groups puller leaves no trace in this value.
  EXPECT_EQ(DuringAbilityTriggerCondition::convertMasterValue(
                character(C::Condition{ConditionTargetKind::Poison{}, 2, limit(3)}, groups({0}, {1}))),
            MV(MV::ConditionCountPoison{{owner, {2, 2}, limit(3)}}));
  // The flag picks the name: false gives HpHigh, and the ratio 0.25 fills both ends of the range.
  EXPECT_EQ(DuringAbilityTriggerCondition::convertMasterValue(character(C::Hp{0.25, false})),
            MV(MV::HpHigh{{owner, {0.25, 0.25}}}));
  // A battle-wide condition has no puller, so its record starts with the count range instead of an
  // owner.
  EXPECT_EQ(DuringAbilityTriggerCondition::convertMasterValue(
                DuringAbilityTriggerKind::Battle{B::Condition{ConditionTargetKind::Flying{}, 1, limit(1)}}),
            MV(MV::ConditionCountFlying{{{1, 1}, limit(1)}}));
  // This condition has no name among the battle-wide values, so it takes the fallback Fever, and
  // its count of 1 is lost with it.
  EXPECT_EQ(DuringAbilityTriggerCondition::convertMasterValue(
                DuringAbilityTriggerKind::Battle{B::Condition{ConditionTargetKind::PowerFlipDamage{ConditionSign::Both}, 1, kNone}}),
            MV(MV::Fever{}));
}

// The limit sits beside the kind in the Battle record, not inside it, so one kind can be paired
// with different limits.
InstantAbilityTriggerKind battle(InstantBattleAbilityTriggerKind k, L l = kNone) {
  return InstantAbilityTriggerKind::Battle{std::move(k), l};
}
// The start kind is the first field of the record but the second argument here, so that most rows
// can leave it at 0.
InstantAbilityTriggerKind initial(InitialAbilityTriggerKind k, lang::Int start = 0) {
  return InstantAbilityTriggerKind::Initial{start, std::move(k)};
}

// One-shot rules are looser than lasting ones: the limit and the start kind do not separate them,
// while the count, the only-real flag, the puller and the order of groups do.
TEST(InstantAbilityTriggerCondition, MatchesRulesThatShareAnOccasion) {
  using B = InstantBattleAbilityTriggerKind;
  using I = InitialAbilityTriggerKind;
  using T = ConditionTargetKind;
  // The unisonable flag and the precondition are the same for every key of this test, so a
  // mismatch can come only from the trigger.
  const auto key = [](InstantAbilityTriggerKind t) { return InstantAbilityTriggerCondition(true, always(), t); };
  const ab::OrCharacterGroup red{{CharacterGroup::Element{ElementKind{0}}}};
  // This list and the next hold the same two groups in opposite order, for the row that expects
  // such triggers not to match.
  const ab::OrCharacterGroup redKnight{{CharacterGroup::Element{ElementKind{0}}, CharacterGroup::Speciality{{0}}}};
  const ab::OrCharacterGroup knightRed{{CharacterGroup::Speciality{{0}}, CharacterGroup::Element{ElementKind{0}}}};
  struct Case {
    const char* what;
    InstantAbilityTriggerCondition a, b;
    bool match;
  };
  // In a Count the fields are the event kind, the number, the only-real flag and the variant. Kind
  // 3 against kind 9 is no match, and neither is flag true against false, but variants 0 and 1 of
  // kind 0 give one key. A member's Silence differs from Always although it falls back to the
  // initial value, because its puller still counts. Battle-wide Speedup has no puller and does
  // match.
  const Case cases[] = {
      {"counts that differ only in their limit", key(battle(B::Count{3, 5, false, 0}, limit(1))),
       key(battle(B::Count{3, 5, false, 0})), true},
      {"fever and fever points added by an ability", key(battle(B::Count{3, 5, false, 0})),
       key(battle(B::Count{9, 5, false, 0})), false},
      {"counts that differ in the only-real flag", key(battle(B::Count{0, 5, true, 0})),
       key(battle(B::Count{0, 5, false, 0})), false},
      {"initial triggers that differ in their start kind", key(initial(I::Always{}, 0)), key(initial(I::Always{}, 1)), true},
      {"member triggers that differ in their limit", key(initial(I::Member{red, 2, limit(1)})),
       key(initial(I::Member{red, 2, kNone})), true},
      {"member triggers that differ in their count", key(initial(I::Member{red, 2, limit(1)})),
       key(initial(I::Member{red, 3, kNone})), false},
      {"member groups in another order", key(initial(I::Member{redKnight, 2, kNone})),
       key(initial(I::Member{knightRed, 2, kNone})), false},
      {"unlisted member conditions are one occasion", key(battle(B::Condition{lang::Some(kMe), T::Silence{}, 1})),
       key(battle(B::Condition{lang::Some(kMe), T::DirectDamage{ConditionSign::Good}, 2})), true},
      {"a member condition never matches an always-on trigger",
       key(battle(B::Condition{lang::Some(kMe), T::Silence{}, 1})), key(initial(I::Always{})), false},
      {"an unlisted battle-wide condition matches an always-on trigger",
       key(battle(B::Condition{lang::None, T::Speedup{}, 1})), key(initial(I::Always{})), true},
      {"HP low by two pullers", key(battle(B::HpLow{kMe, 0.5})),
       key(battle(B::HpLow{AbilityTriggerPullerKind::Member{1}, 0.5})), false},
      {"HP low at two ratios", key(battle(B::HpLow{kMe, 0.5})), key(battle(B::HpLow{kMe, 0.3})), false},
      {"a condition on the enemies and on one of them",
       key(battle(B::EnemyCondition{T::All{ConditionSign::Good}, 1})),
       key(battle(B::OneOfEnemyCondition{T::All{ConditionSign::Good}, 1})), false},
      {"revivals counted by two pullers", key(battle(B::CharacterCount{kMe, 0, 2, false})),
       key(battle(B::CharacterCount{AbilityTriggerPullerKind::OneOfParty{}, 0, 2, false})), false},
      {"positions without a master value match each other", key(initial(I::CharacterAt{3, red})),
       key(initial(I::CharacterAt{3, red})), true},
      {"a position without a master value against one with", key(initial(I::CharacterAt{3, red})),
       key(initial(I::CharacterAt{0, red})), false},
      {"variant 0 and 1 of one count kind share a key", key(battle(B::Count{0, 5, false, 0})),
       key(battle(B::Count{0, 5, false, 1})), true},
  };
  // A failed row is reported with its label and the rest still run. Each pair is checked in one
  // direction only.
  for (const auto& c : cases) EXPECT_EQ(c.a.match(c.b), c.match) << c.what;

  // Position 3 yields no master value, so the key holds None. Two such keys match each other
  // because None equals None, while position 0 does have a value and so differs.
  EXPECT_TRUE(key(initial(I::CharacterAt{3, red})).triggerKind.isNone());
}

// The key holds the master value as the program builds it back: numbers as
// the runtime number at every power level, the limit always None, the owner
// as the record's puller, the only-real flag only on counted events.
TEST(InstantAbilityTriggerCondition, ConvertsToTheMasterValue) {
  using B = InstantBattleAbilityTriggerKind;
  using I = InitialAbilityTriggerKind;
  using T = ConditionTargetKind;
  using MV = InstantAbilityTriggerMasterValue;
  // The member's count in the table is pulled by Member{1}, yet its expected record has Myself as
  // owner. The puller is therefore no part of the converted value.
  const ab::AbilityTriggerPullerMasterValue owner = ab::AbilityTriggerPullerMasterValue::Myself{};
  // Element 0 and speciality 0 have to come back as the ids Red and Knight, in this same order.
  const ab::OrCharacterGroup redKnight{{CharacterGroup::Element{ElementKind{0}}, CharacterGroup::Speciality{{0}}}};
  const std::vector<ab::CharacterGroupId> redKnightIds{{"Red"}, {"Knight"}};
  // The trigger is converted inside the loop, not while the table is built, so a missing result is
  // reported under the label of its row.
  struct Case {
    const char* what;
    InstantAbilityTriggerKind trigger;
    MV master;
  };
  // The number fills both ends of its range: Count{0, 5, true, 0} with limit 2 gives {5, 5}, no
  // limit and the flag true. Variant 1 can choose another name, as kind 12 gives PowerFlip1.
  // Positions count from zero, so 2 is the third slot. PinchSlayer appears under the
  // DebuffResistance name, and the member condition without a name of its own becomes Initial,
  // with no record.
  const Case cases[] = {
      {"a real-only count, its limit dropped", battle(B::Count{0, 5, true, 0}, limit(2)),
       MV::PowerFlip{{{5, 5}, kNone, true}}},
      {"a variant-1 count kind", battle(B::Count{12, 3, false, 1}), MV::PowerFlip1{{{3, 3}, kNone, false}}},
      {"a member's count", battle(B::CharacterCount{AbilityTriggerPullerKind::Member{1}, 3, 4, true}),
       MV::MemberDirectAttack{{owner, {4, 4}, kNone, true}}},
      {"an enemy's skill hits carry no only-real flag",
       battle(B::OneOfEnemyCharacterCount{kMe, 6, 2}), MV::OneOfEnemySkillHit{{owner, {2, 2}, kNone}}},
      {"HP low keeps its ratio", battle(B::HpLow{kMe, 0.5}), MV::HpLow{{owner, {0.5, 0.5}, kNone}}},
      {"a displayed combo", battle(B::Combo{30, true}), MV::ComboDisplay{{{30, 30}, kNone}}},
      {"a member condition", battle(B::Condition{lang::Some(kMe), T::AttackPoint{ConditionSign::Bad}, 2}),
       MV::ConditionAttackPointDown{{owner, {2, 2}, kNone}}},
      {"an unlisted member condition", battle(B::Condition{lang::Some(kMe), T::Silence{}, 1}), MV::Initial{}},
      {"one enemy's black resistance down",
       battle(B::OneOfEnemyCondition{T::ElementResistance{{6}, ConditionSign::Bad}, 1}),
       MV::OneOfEnemyConditionResistanceBlackDown{{{1, 1}, kNone}}},
      {"the enemies' pinch slayer", battle(B::EnemyCondition{T::PinchSlayer{ConditionSign::Good}, 1}),
       MV::EnemyConditionDebuffResistanceUp{{{1, 1}, kNone}}},
      {"members of groups, the limit dropped", initial(I::Member{redKnight, 2, limit(1)}),
       MV::Member{{redKnightIds, {2, 2}, kNone}}},
      {"the third slot", initial(I::CharacterAt{2, redKnight}), MV::ThirdCharacter{{redKnightIds}}},
      {"a race variety", initial(I::Variety{PartyCharacterVarietyKind::Race, 3, limit(1)}),
       MV::RaceVariety{{{3, 3}, kNone}}},
  };
  // Converts each trigger by itself, without a flag or a precondition, so the rows test the
  // mapping apart from the matching.
  for (const auto& c : cases) {
    const auto key = InstantAbilityTriggerCondition::convertMasterValue(c.trigger);
    // Must stay an ASSERT, since the next line dereferences the result. A None here ends the whole
    // test, and later rows do not run.
    ASSERT_TRUE(key.isSome()) << c.what;
    EXPECT_EQ(*key.get(), c.master) << c.what;
  }
  // A master row never carries the only-real flag: its absence equals only
  // an absence, never a built record's false.
  using ab::description::DeepEquality;
  // The third field is left out, as in a value read from a master row. The range and the limit are
  // the same as in the values it is compared with, so only the flag can make a difference.
  const MV row = MV::PowerFlip{{{5, 5}, kNone}};
  // Two absent flags are equal, which shows that the mismatches below come from the flag.
  EXPECT_TRUE(DeepEquality::equals(row, MV(MV::PowerFlip{{{5, 5}, kNone}})));
  // Absent and false must not be folded together, or built keys would start to equal master rows.
  EXPECT_FALSE(DeepEquality::equals(row, MV(MV::PowerFlip{{{5, 5}, kNone, false}})));
  // The same pair with its sides swapped, so that neither side treats a missing flag as a
  // wildcard.
  EXPECT_FALSE(DeepEquality::equals(MV(MV::PowerFlip{{{5, 5}, kNone, false}}), row));
}

// The key is the whole optional target, including the data inside its kind. Sharing the kind alone
// is not enough to be grouped.
TEST(AbilityContentCondition, GroupsByTheWholeTarget) {
  // A party with no group filter, the left side of the next three checks.
  const AbilityContentCondition party(lang::Some(AbilityTargetKind(AbilityTargetKind::Party{})));
  // The right side is built separately, so the match rests on the value and not on the object.
  EXPECT_TRUE(party.match(AbilityContentCondition(lang::Some(AbilityTargetKind(AbilityTargetKind::Party{})))));
  // A filter that is present but lists no groups is not the same as no filter.
  EXPECT_FALSE(party.match(AbilityContentCondition(
      lang::Some(AbilityTargetKind(AbilityTargetKind::Party{lang::Some(ab::OrCharacterGroup{})})))));
  // A content with a target does not match one without.
  EXPECT_FALSE(party.match(AbilityContentCondition(lang::None)));
  // Contents without a target form a group of their own, because None matches None.
  EXPECT_TRUE(AbilityContentCondition(lang::None).match(AbilityContentCondition(lang::None)));
  // The same kind with another index inside: Member{1} and Member{2} are two targets.
  EXPECT_FALSE(AbilityContentCondition(lang::Some(AbilityTargetKind(AbilityTargetKind::Member{1})))
                   .match(AbilityContentCondition(lang::Some(AbilityTargetKind(AbilityTargetKind::Member{2})))));
  // Adding combo acts on the battle and not on a character, so there is no target to report and
  // the answer is None.
  EXPECT_TRUE(AbilityContentCondition::getInstantTargetKind(
                  InstantAbilityContent::InstantBattle{InstantAbilityInstantBattleContent::AddCombo{1}})
                  .isNone());
}

}  // namespace

}  // namespace triggerGroupingKeysTest
