// The instant trigger names resolved from master data: the vocabulary's
// order and the families the names fall into, the parameters each family
// fills, the condition selectors, and the order in which errors surface.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "lang/EnumByIndex.hpp"
#include "lang/EnumParameters.hpp"
#include "support/Raised.hpp"
#include "support/Wrapped.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerResolution.hpp"
#include "vavuzav/common/data/ability/support/GroupTables.hpp"

namespace instantAbilityTriggerResolutionTest {

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::instant;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using M = InstantAbilityTriggerMasterValue;
using K = InstantAbilityTriggerKind;
using I = InitialAbilityTriggerKind;
using B = InstantBattleAbilityTriggerKind;
using V = PartyCharacterVarietyKind;
using T = vavuzav::common::data::character::condition::ConditionTargetKind;
using S = vavuzav::common::data::character::condition::ConditionSign;
using E = vavuzav::common::data::character::condition::ElementTargetKind;

// The tables know this id and resolve it to the Red element, which is the value held in red below.
// The two must be changed together.
const std::vector<CharacterGroupId> redIds{CharacterGroupId{"Red"}};
// The tables have no such group, so resolving it raises 2038.
const std::vector<CharacterGroupId> unknownIds{CharacterGroupId{"Purple"}};
const OrCharacterGroup red{{CharacterGroup::Element{ElementKind::Red}}};
// The puller carries a group list so that a case can fail inside it, and so that a resolved
// trigger shows whether the groups were looked up. The next constant is its expected result.
const AbilityTriggerPullerMasterValue pullerMaster =
    AbilityTriggerPullerMasterValue::OneOfParty{CharacterGroupsMasterRecord{lang::Some(redIds)}};
const AbilityTriggerPullerKind puller = AbilityTriggerPullerKind::OneOfParty{lang::Some(red)};
const AbilityPowerValue power(2, 3);  // t = 0.5
// (10, 20) is 15 at that power; (2, 5) is 3.5, a threshold of 4.
const AbilityPowerPair fifteen{10, 20};
const lang::Option<lang::Int> three = lang::Some(3);

// The record for names without a puller. The default threshold reads as 15 at the file's power,
// and the default limit matches the default of battle below, so a case without a limit has to pass
// lang::None to both.
InstantTriggerThresholdMasterRecord counted(AbilityPowerPair t = fifteen, lang::Option<lang::Int> limit = three) {
  return {t, limit};
}
// The same for names that act through a puller. Its limit is fixed at three, so these cases rely
// on the default limit of battle.
InstantTriggerPullerMasterRecord pulled(AbilityPowerPair t = fifteen) { return {pullerMaster, t, three}; }

K battle(B kind, lang::Option<lang::Int> limit = three) { return K::Battle{std::move(kind), limit}; }

// The only-real flag and the initial kind are plain arguments here, while a full rule takes them
// from its content. This lets a case set them freely, whatever content they would come with.
K resolve(const M& value, bool onlyReal = false, lang::Int initialKind = 0, AbilityPowerValue at = power) {
  auto assets = vztest::groupAssets();
  return InstantAbilityTriggerResolution::resolve(value, at, *assets, onlyReal, initialKind);
}

// The callback does nothing, so the parameters keep their blank values. Callers resolve such a
// value at power (1, 1), where a pair with equal ends is accepted.
M blankAt(std::size_t index) {
  return lang::makeBlankWith<M>(index, [](auto&...) {});
}

TEST(InstantAbilityTriggerMasterValue, KeepsTheDeclaredOrder) {
  EXPECT_EQ(M::kCount, 127u);
  // The order is not tidy and can't be worked out from the names: MySelf at 48 comes before
  // UnisonMyself at 49, and Leader sits at 56, far from Initial at 0. The last spot, 126, is the
  // count less one, so a name added or removed before it shows up here.
  const std::pair<std::size_t, std::string_view> spots[] = {
      {0, "Initial"},    {2, "PowerFlip1"},  {49, "UnisonMyself"},       {48, "MySelf"},
      {53, "PowerFlipLv1"}, {56, "Leader"}, {97, "SkillHit"},           {126, "OneOfEnemySkillHit"}};
  for (const auto& [index, name] : spots) EXPECT_EQ(M::kConstructors[index], name) << index;
}

// Every name resolves, and the names fall into the families in the numbers
// the vocabulary gives them.
TEST(InstantAbilityTriggerResolution, EveryNameHasOneFamily) {
  // Counts how many names end in each trigger constructor. Initial kinds get a prefix, so that
  // they can't be merged with a battle kind of the same name.
  std::map<std::string, int> families;
  for (std::size_t i = 0; i < M::kCount; ++i) {
    const K k = resolve(blankAt(i), false, 0, AbilityPowerValue(1, 1));
    // getIf gives null for a battle-start trigger, and the other branch then reads it as Initial.
    // With as in both places, the first Initial name would fail.
    if (const auto* b = k.getIf<K::Battle>())
      ++families[std::string(lang::constructorName(b->trigger))];
    else
      ++families["Initial." + std::string(lang::constructorName(k.as<K::Initial>().trigger))];
  }
  // The numbers add up to the whole vocabulary: 11 battle-start names, 27 counted or
  // single-threshold ones and 89 conditions make 127. A new name must raise one of these numbers
  // along with kCount.
  EXPECT_EQ(families, (std::map<std::string, int>{{"Initial.Always", 1},
                                                  {"Initial.Leader", 1},
                                                  {"Initial.Member", 1},
                                                  {"Initial.MySelf", 1},
                                                  {"Initial.UnisonMyself", 1},
                                                  {"Initial.CharacterAt", 3},
                                                  {"Initial.Variety", 3},
                                                  {"Count", 14},
                                                  {"CharacterCount", 7},
                                                  {"OneOfEnemyCharacterCount", 1},
                                                  {"Combo", 2},
                                                  {"HpLow", 1},
                                                  {"HealHigh", 1},
                                                  {"ElapsedTime", 1},
                                                  {"Condition", 33},
                                                  {"EnemyCondition", 28},
                                                  {"OneOfEnemyCondition", 28}}));
}

// The last two members default to the same values as the arguments of resolve, so a row names them
// only when it tests them.
struct Case {
  M master;
  K expected;
  bool onlyReal = false;
  lang::Int initialKind = 0;
};

TEST(InstantAbilityTriggerResolution, FillsEachFamilysParameters) {
  // Some rows show what a family leaves out. OneOfEnemySkillHit is given the only-real flag, but
  // its kind has no place for it. HealHigh reads 0.25 to 0.5 as 0.375 and rounds it to 0, while
  // HpLow keeps 0.375. The final 1 in PowerFlipLv1 is a level and not a variant: it gives code 6
  // with variant 0, and Lv3 gives code 8. ElapsedTime takes the middle of 3000 and 4200, which is
  // 3600.
  const Case cases[] = {
      // Party make-up at battle start: the initial kind comes from the content.
      {vztest::wrapped(M::Initial{}), K::Initial{1, I::Always{}}, false, 1},
      {vztest::wrapped(M::Initial{}), K::Initial{0, I::Always{}}},
      {vztest::wrapped(M::Leader{}), K::Initial{0, I::Leader{}}},
      {vztest::wrapped(M::Member{{redIds, fifteen, three}}), K::Initial{1, I::Member{red, 15, three}}, false, 1},
      {vztest::wrapped(M::MySelf{{redIds}}), K::Initial{0, I::MySelf{red}}},
      {vztest::wrapped(M::UnisonMyself{{redIds}}), K::Initial{0, I::UnisonMyself{red}}},
      {vztest::wrapped(M::LeaderCharacter{{redIds}}), K::Initial{0, I::CharacterAt{0, red}}},
      {vztest::wrapped(M::SecondCharacter{{redIds}}), K::Initial{0, I::CharacterAt{1, red}}},
      {vztest::wrapped(M::ThirdCharacter{{redIds}}), K::Initial{0, I::CharacterAt{2, red}}},
      {vztest::wrapped(M::ElementVariety{counted()}), K::Initial{0, I::Variety{V::Element, 15, three}}},
      {vztest::wrapped(M::RaceVariety{counted(fifteen, lang::None)}),
       K::Initial{0, I::Variety{V::Race, 15, lang::None}}},
      {vztest::wrapped(M::SpecialityVariety{counted()}), K::Initial{0, I::Variety{V::Speciality, 15, three}}},
      // Counted events: a name ending in 1 is its base name's kind, variant 1.
      {vztest::wrapped(M::PowerFlip{counted()}), battle(B::Count{0, 15, true, 0}), true},
      {vztest::wrapped(M::PowerFlip1{counted()}), battle(B::Count{0, 15, false, 1})},
      {vztest::wrapped(M::Dash1{counted()}), battle(B::Count{1, 15, false, 1})},
      {vztest::wrapped(M::BallFlip{counted()}), battle(B::Count{2, 15, false, 0})},
      {vztest::wrapped(M::Fever{counted()}), battle(B::Count{3, 15, false, 0})},
      {vztest::wrapped(M::MultiballAppear{counted()}), battle(B::Count{4, 15, false, 0})},
      {vztest::wrapped(M::EnemyKill1{counted()}), battle(B::Count{5, 15, false, 1})},
      {vztest::wrapped(M::PowerFlipLv1{counted()}), battle(B::Count{6, 15, false, 0})},
      {vztest::wrapped(M::PowerFlipLv3{counted()}), battle(B::Count{8, 15, false, 0})},
      {vztest::wrapped(M::FeverPointAddedByAbility{counted(fifteen, lang::None)}),
       battle(B::Count{9, 15, false, 0}, lang::None)},
      // Members' counted actions: the codes do not follow the name order.
      {vztest::wrapped(M::Revival{pulled()}), battle(B::CharacterCount{puller, 0, 15, false})},
      {vztest::wrapped(M::HealCount{pulled()}), battle(B::CharacterCount{puller, 1, 15, false})},
      {vztest::wrapped(M::MemberDirectAttack{pulled()}), battle(B::CharacterCount{puller, 3, 15, false})},
      {vztest::wrapped(M::DamageCount{pulled()}), battle(B::CharacterCount{puller, 2, 15, false})},
      {vztest::wrapped(M::SkillInvoke{pulled()}), battle(B::CharacterCount{puller, 4, 15, true}), true},
      {vztest::wrapped(M::SkillMax{pulled()}), battle(B::CharacterCount{puller, 5, 15, false})},
      {vztest::wrapped(M::SkillHit{pulled()}), battle(B::CharacterCount{puller, 6, 15, true}), true},
      {vztest::wrapped(M::OneOfEnemySkillHit{pulled()}), battle(B::OneOfEnemyCharacterCount{puller, 6, 15}), true},
      // Single thresholds: only HpLow keeps its real; halves go upward.
      {vztest::wrapped(M::Combo{counted({2, 5})}), battle(B::Combo{4, false})},
      {vztest::wrapped(M::ComboDisplay{counted()}), battle(B::Combo{15, true})},
      {vztest::wrapped(M::HpLow{pulled({0.25, 0.5})}), battle(B::HpLow{puller, 0.375})},
      {vztest::wrapped(M::HpLow{pulled({0.3, 0.3})}), battle(B::HpLow{puller, 0.3})},
      {vztest::wrapped(M::HealHigh{pulled({0.25, 0.5})}), battle(B::HealHigh{puller, 0})},
      {vztest::wrapped(M::ElapsedTime{counted({3000, 4200})}), battle(B::ElapsedTime{3600})},
      // Conditions of the members, with the puller before the selector.
      {vztest::wrapped(M::ConditionAll{pulled()}), battle(B::Condition{lang::Some(puller), T::All{S::Both}, 15})},
      {vztest::wrapped(M::ConditionDebuff{pulled()}), battle(B::Condition{lang::Some(puller), T::All{S::Bad}, 15})},
      {vztest::wrapped(M::ConditionBuff{pulled()}), battle(B::Condition{lang::Some(puller), T::All{S::Good}, 15})},
      {vztest::wrapped(M::ConditionResistanceUp{pulled()}),
       battle(B::Condition{lang::Some(puller), T::ElementResistance{E::All, S::Good}, 15})},
      {vztest::wrapped(M::ConditionDamageCut{pulled()}),
       battle(B::Condition{lang::Some(puller), T::ElementDamageCut{S::Both}, 15})},
      {vztest::wrapped(M::ConditionStanWinceSlayerDown{pulled()}),
       battle(B::Condition{lang::Some(puller), T::PinchSlayer{S::Bad}, 15})},
      {vztest::wrapped(M::ConditionDebuffResistanceUp{pulled()}),
       battle(B::Condition{lang::Some(puller), T::DebuffResistance{}, 15})},
      {vztest::wrapped(M::ConditionDirectDamageDown{pulled()}),
       battle(B::Condition{lang::Some(puller), T::DirectDamage{S::Bad}, 15})},
      {vztest::wrapped(M::ConditionAdditionalDirectAttack{pulled()}),
       battle(B::Condition{lang::Some(puller), T::AdditionalDirectAttack{}, 15})},
      // The conditions the party holds as a whole name no puller.
      {vztest::wrapped(M::ConditionPiercing{counted()}), battle(B::Condition{lang::None, T::Piercing{}, 15})},
      {vztest::wrapped(M::ConditionPowerFlipDamageDown{counted()}),
       battle(B::Condition{lang::None, T::PowerFlipDamage{S::Bad}, 15})},
      {vztest::wrapped(M::ConditionSpeedup{counted({2, 5})}), battle(B::Condition{lang::None, T::Speedup{}, 4})},
      // Enemies' conditions: all elements is its own selector, colours are 1 to 6.
      {vztest::wrapped(M::EnemyConditionResistanceAllUp{counted()}),
       battle(B::EnemyCondition{T::AllElementResistance{S::Good}, 15})},
      {vztest::wrapped(M::EnemyConditionResistanceRedDown{counted()}),
       battle(B::EnemyCondition{T::ElementResistance{E::Red, S::Bad}, 15})},
      {vztest::wrapped(M::OneOfEnemyConditionResistanceBlackUp{counted()}),
       battle(B::OneOfEnemyCondition{T::ElementResistance{E::Black, S::Good}, 15})},
      {vztest::wrapped(M::EnemyConditionDebuffResistanceUp{counted()}),
       battle(B::EnemyCondition{T::PinchSlayer{S::Good}, 15})},
      {vztest::wrapped(M::EnemyConditionDamageCut{counted(fifteen, lang::None)}),
       battle(B::EnemyCondition{T::ElementDamageCut{S::Both}, 15}, lang::None)},
      {vztest::wrapped(M::OneOfEnemyConditionBuff{counted()}), battle(B::OneOfEnemyCondition{T::All{S::Good}, 15})},
  };
  // The constructor name is printed on failure, since rows have no other label. Names that appear
  // twice, such as Initial and HpLow, must be told apart by the printed values.
  for (const auto& c : cases)
    EXPECT_EQ(resolve(c.master, c.onlyReal, c.initialKind), c.expected) << lang::constructorName(c.master);
}

// For every suffix the two enemy families give the same selector and
// threshold; only the kind differs.
TEST(InstantAbilityTriggerResolution, EnemyFamiliesShareTheirSelectors) {
  // Both starting positions are looked up at compile time, so names inserted ahead of the families
  // move the walk along with them. What the loop needs is that each family is one unbroken run in
  // the same suffix order.
  constexpr std::size_t enemy = lang::indexOfConstructor<M, M::EnemyConditionAll>();
  constexpr std::size_t oneOf = lang::indexOfConstructor<M, M::OneOfEnemyConditionAll>();
  // 28 is the size of either enemy family, as counted in the family test above.
  for (std::size_t k = 0; k < 28; ++k) {
    // This stops the test at the first pair whose suffixes differ. Going on would compare the
    // selectors of unrelated conditions, or ask for a kind the value does not hold.
    ASSERT_EQ("OneOf" + std::string(M::kConstructors[enemy + k]), M::kConstructors[oneOf + k]);
    const auto a = resolve(blankAt(enemy + k), false, 0, AbilityPowerValue(1, 1)).as<K::Battle>();
    const auto b = resolve(blankAt(oneOf + k), false, 0, AbilityPowerValue(1, 1)).as<K::Battle>();
    // The kinds are different types and can't be compared whole, so each is opened as its own type
    // and the targets are compared.
    EXPECT_EQ(a.trigger.as<B::EnemyCondition>().target, b.trigger.as<B::OneOfEnemyCondition>().target)
        << M::kConstructors[enemy + k];
  }
}

// Groups and pullers are read before the threshold; names without a
// threshold never consult the power value.
TEST(InstantAbilityTriggerResolution, ReportsTheEarliestFieldsError) {
  const AbilityPowerValue broken(1, 0);  // 14511 for any number
  // The unknown group sits inside the puller, so the error shows when the puller is resolved and
  // not merely that groups are checked somewhere.
  const AbilityTriggerPullerMasterValue unknownPuller =
      AbilityTriggerPullerMasterValue::TotalOfParty{CharacterGroupsMasterRecord{lang::Some(unknownIds)}};
  // The two Member rows differ only in the group. With an unknown one the result is 2038 although
  // the threshold would fail as well; with a known one the reading gets as far as the threshold
  // and gives 14511. The puller rows repeat this for four families, and MySelf fails on its group
  // with no threshold to read.
  const std::pair<M, int> cases[] = {
      {vztest::wrapped(M::Member{{unknownIds, fifteen, three}}), 2038},
      {vztest::wrapped(M::Member{{redIds, fifteen, three}}), 14511},
      {vztest::wrapped(M::Revival{{unknownPuller, fifteen, three}}), 2038},
      {vztest::wrapped(M::HpLow{{unknownPuller, fifteen, three}}), 2038},
      {vztest::wrapped(M::ConditionAll{{unknownPuller, fifteen, three}}), 2038},
      {vztest::wrapped(M::OneOfEnemySkillHit{{unknownPuller, fifteen, three}}), 2038},
      {vztest::wrapped(M::PowerFlip{counted()}), 14511},
      {vztest::wrapped(M::EnemyConditionPoison{counted()}), 14511},
      {vztest::wrapped(M::MySelf{{unknownIds}}), 2038},
  };
  for (const auto& [master, code] : cases) {
    const auto e = vztest::raised<ClientError>([&] { resolve(master, false, 0, broken); });
    // Stops before the code is read, because e holds nothing when no error was raised.
    ASSERT_TRUE(e) << lang::constructorName(master);
    EXPECT_EQ(e->code(), code) << lang::constructorName(master);
  }
  // The power itself is usable here, unlike broken, but the default pair runs from 10 to 20 and
  // (1, 1) accepts only equal ends. That gives 14510 and not 14511.
  const auto unequal = vztest::raised<ClientError>(
      [&] { resolve(vztest::wrapped(M::Combo{counted()}), false, 0, AbilityPowerValue(1, 1)); });
  ASSERT_TRUE(unequal);
  EXPECT_EQ(unequal->code(), 14510);
  // These are the battle-start names whose records hold no number. Member and the three varieties
  // are left out because they do carry a threshold and would fail with this power. The groups used
  // are known ones, so a throw could only mean that the power value was consulted.
  for (const M& noThreshold :
       {vztest::wrapped(M::Initial{}), vztest::wrapped(M::Leader{}), vztest::wrapped(M::MySelf{{redIds}}),
        vztest::wrapped(M::UnisonMyself{{redIds}}), vztest::wrapped(M::LeaderCharacter{{redIds}}),
        vztest::wrapped(M::SecondCharacter{{redIds}}), vztest::wrapped(M::ThirdCharacter{{redIds}})})
    EXPECT_NO_THROW(resolve(noThreshold, false, 0, broken)) << lang::constructorName(noThreshold);
}

}  // namespace

}  // namespace instantAbilityTriggerResolutionTest
