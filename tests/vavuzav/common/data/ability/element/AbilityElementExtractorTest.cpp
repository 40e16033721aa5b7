// The elements an ability's rules refer to.
#include <gtest/gtest.h>

#include "vavuzav/common/data/ability/element/AbilityElementExtractor.hpp"
#include "vavuzav/common/data/ability/support/TypedRules.hpp"

namespace {

using namespace vavuzav::common::data::ability;
using namespace vavuzav::common::data::ability::during;
using vavuzav::common::data::general::ElementKind;
namespace cond = vavuzav::common::data::character::condition;
using O = lang::Option<ElementKind>;
using CC = CommonAbilityCharacterContent;

// Used both as a puller group, where Red is reported, and as the group of a character slayer,
// where it is not.
const OrCharacterGroup redGroup{{CharacterGroup::Element{ElementKind::Red}}};
// The element stands second, behind a speciality, so finding Yellow requires looking through the
// whole group and passing over members without an element.
const OrCharacterGroup yellowAndKnight{
    {CharacterGroup::Speciality{SpecialityType::Knight}, CharacterGroup::Element{ElementKind::Yellow}}};

// A new extractor serves each call, so nothing collected for one case can reach the next.
std::vector<O> elementsOf(const std::vector<AbilityTrigger>& rules) { return element::AbilityElementExtractor().getElements(rules); }
// Gives the wrapped element the exact option type that the expected lists hold.
O some(ElementKind e) { return lang::Some(e); }

TEST(AbilityElementExtractor, RecordsGroupElementsAndTheElementRecommendedAgainstAnAimedOne) {
  using T = vavuzav::common::data::ability::instant::InstantBattleAbilityTriggerKind;
  using IT = vavuzav::common::data::ability::instant::InstantAbilityTriggerKind;
  using IC = vavuzav::common::data::ability::instant::InstantAbilityContent;
  // A rule that names no element contributes None, which is an entry of its own: the Yellow case
  // with a second, plain rule gives Yellow and None, in that order. An empty rule list gives an
  // empty result, not None. In the sorting case the Black resistance comes first and gives White,
  // then Green gives Red twice, yet the result is Red, White. A resistance, damage cut or
  // prevention reports the element recommended against the aimed one, while a puller or
  // precondition group reports its own.
  const std::pair<std::vector<AbilityTrigger>, std::vector<O>> cases[] = {
      // resistance to Red is recommended as Blue
      {{vztest::duringOnMyself(CC::ElementResistance{cond::ElementTargetKind::Red, 0.1})}, {some(ElementKind::Blue)}},
      // a Red puller group and a damage cut of Green (recommended as Red): Red once
      {{vztest::instantRule(vztest::always(),
                            IT::Battle{T::HpLow{AbilityTriggerPullerKind::OneOfParty{lang::Some(redGroup)}, 0.3}, lang::None},
                            IC::Common{CommonAbilityContent::Character{
                                AbilityTargetKind::Myself{}, CC::ElementDamageCut{cond::ElementTargetKind::Green, 10}}})},
       {some(ElementKind::Red)}},
      // all elements names none
      {{vztest::duringOnMyself(CC::ElementResistance{cond::ElementTargetKind::All, 0.1})}, {lang::None}},
      // a Yellow group in a precondition, then a rule without elements
      {{vztest::duringOnMyself(CC::AttackPoint{0.1},
                               pre::AbilityPreconditionKind::Initial{instant::InitialAbilityTriggerKind::MySelf{yellowAndKnight}}),
        vztest::duringOnMyself(CC::AttackPoint{0.2})},
       {some(ElementKind::Yellow), lang::None}},
      {{vztest::openingRule(OpeningAbilityKind::ManaBoost{0.1})}, {lang::None}},
      // shares: 3 is the all-element resistance, 9 the resistance to Black
      {{vztest::duringOnMyself(CC::ConditionShare{cond::ConditionShareTargetKind::ElementResistanceAll, 0.5})}, {lang::None}},
      {{vztest::duringOnMyself(CC::ConditionShare{cond::ConditionShareTargetKind::ElementResistanceBlack, 0.5})},
       {some(ElementKind::White)}},
      // slayers name no element
      {{vztest::duringOnMyself(CC::CharacterSlayer{redGroup, 0.5})}, {lang::None}},
      // the order is fixed by the sort, the set removes repeats
      {{vztest::duringOnMyself(CC::ElementResistance{cond::ElementTargetKind::Black, 0.1}),
        vztest::duringOnMyself(CC::ElementResistance{cond::ElementTargetKind::Green, 0.1}),
        vztest::duringOnMyself(CC::ConditionPrevent{cond::ConditionTargetKind::ElementResistance{
            cond::ElementTargetKind::Green, cond::ConditionSign::Bad}})},
       {some(ElementKind::Red), some(ElementKind::White)}},
      {{}, {}},
  };
  // Whole vectors are compared, so the order and the absence of repeats are checked along with the
  // elements.
  for (const auto& [rules, expected] : cases) EXPECT_EQ(elementsOf(rules), expected) << lang::show(rules);
}

TEST(AbilityElementExtractor, AddsNothingForEnemyDamageOfAnyElement) {
  using IT = vavuzav::common::data::ability::instant::InstantAbilityTriggerKind;
  using IC = vavuzav::common::data::ability::instant::InstantAbilityContent;
  using IIC = vavuzav::common::data::ability::instant::InstantAbilityInstantCharacterContent;
  // The damage carries an element code, 2, and the target has a group list that is present but
  // empty. Neither may add an element, although group elements and some other contents do count.
  const auto rule = vztest::instantRule(
      vztest::always(), IT::Initial{0, instant::InitialAbilityTriggerKind::Always{}},
      IC::InstantCharacter{AbilityTargetKind::Party{lang::Some(OrCharacterGroup{})}, IIC::EnemyDamage{2, 0, 0.5}});
  // The result still holds one entry, None, because the rule itself was examined and named no
  // element.
  EXPECT_EQ(elementsOf({rule}), std::vector<O>{lang::None});
}

}  // namespace
