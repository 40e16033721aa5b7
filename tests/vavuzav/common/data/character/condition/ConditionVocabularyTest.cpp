// The condition vocabulary: selector equality, which kinds the party holds,
// the two element scales and the share of a resistance.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/character/condition/ConditionShareTargetKindTools.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKindTools.hpp"
#include "vavuzav/common/data/character/condition/ElementTargetKindTools.hpp"

namespace {

using namespace vavuzav::common::data::character::condition;
using vavuzav::common::data::general::ElementKind;
using T = ConditionTargetKind;
using S = ConditionSign;
using E = ElementTargetKind;

TEST(ConditionTargetKindTools, EqualsComparesConstructorSignAndElement) {
  struct Case {
    T a, b;
    bool equal;
  };
  const Case cases[] = {
      {T::All{S::Good}, T::All{S::Both}, false},
      {T::All{S::Both}, T::All{S::Both}, true},
      {T::Poison{}, T::Poison{}, true},
      {T::Poison{}, T::Paralysis{}, false},
      {T::ElementResistance{E{1}, S::Bad}, T::ElementResistance{E{1}, S::Bad}, true},
      {T::ElementResistance{E{1}, S::Bad}, T::ElementResistance{E{2}, S::Bad}, false},
      {T::ElementResistance{E{1}, S::Bad}, T::ElementResistance{E{1}, S::Good}, false},
      {T::ElementResistance{E{0}, S::Good}, T::AllElementResistance{S::Good}, false},
      {T::AttackPoint{S::Good}, T::SkillDamage{S::Good}, false},
      {T::PowerFlipDamage{S::Bad}, T::PowerFlipDamage{S::Bad}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConditionTargetKindTools::equals(c.a, c.b), c.equal) << lang::show(c.a) << " vs " << lang::show(c.b);
    EXPECT_EQ(ConditionTargetKindTools::equals(c.b, c.a), c.equal);
  }
}

TEST(ConditionTargetKindTools, FourKindsAreHeldByTheParty) {
  const T kinds[] = {T::All{S::Both}, T::AttackPoint{S::Good}, T::SkillDamage{S::Good},
                     T::AllElementResistance{S::Good}, T::ElementResistance{E{0}, S::Good},
                     T::ElementDamageCut{S::Both}, T::CharacterSlayer{S::Good}, T::Regeneration{}, T::Poison{},
                     T::Invincible{}, T::Paralysis{}, T::Frozen{}, T::FeverPoint{S::Good}, T::Stunify{S::Good},
                     T::PinchSlayer{S::Good}, T::DebuffResistance{}, T::Piercing{}, T::Flying{},
                     T::PowerFlipDamage{S::Good}, T::DirectDamage{S::Good}, T::Silence{}, T::Speedup{},
                     T::AdditionalDirectAttack{}};
  ASSERT_EQ(std::size(kinds), T::kCount);
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    EXPECT_EQ(kinds[i].index(), i);
    const bool party = i == 16 || i == 17 || i == 18 || i == 21;
    EXPECT_EQ(ConditionTargetKindTools::isPartyTarget(kinds[i]), party) << T::kConstructors[i];
  }
  EXPECT_TRUE(ConditionTargetKindTools::isPartyTarget(T::PowerFlipDamage{S::Bad}));
  // Stored continuation records rely on these two positions.
  EXPECT_EQ(T::kConstructors[21], "Speedup");
  EXPECT_EQ(T::kConstructors[22], "AdditionalDirectAttack");
}

TEST(ElementTargetKindTools, TheTwoElementScales) {
  for (int e = 0; e < 6; ++e) {
    EXPECT_EQ(ElementTargetKindTools::fromElementKind(ElementKind{e}), E{e + 1});
    for (int t = 0; t <= 6; ++t) {
      // All covers every element; 1 to 6 only the element one lower.
      EXPECT_EQ(ElementTargetKindTools::includes(E{t}, ElementKind{e}), t == 0 || t == e + 1) << t << " " << e;
    }
  }
  EXPECT_EQ(ElementTargetKindTools::fromElementKind(ElementKind::Black), E::Black);
}

// A master row's element or target at the limits of 32 bits, one exact
// rule for both: an element's target is the element plus one and always
// includes it, an element matches only the target exactly one above it (a
// wrapped target - 1 would match the largest element to the smallest
// target), and the largest element, whose target would leave the range,
// has none and is refused.
TEST(ElementTargetKindTools, TheScalesAtTheLimits) {
  struct Case {
    lang::Int element, target;
    lang::Option<lang::Int> targetOfElement;  // none: refused
    bool included;
  };
  for (const auto& c : {Case{INT32_MAX, INT32_MIN, lang::None, false}, Case{INT32_MAX, INT32_MAX, lang::None, false},
                        Case{INT32_MAX - 1, INT32_MAX, lang::Some(INT32_MAX), true},
                        Case{INT32_MIN, INT32_MIN + 1, lang::Some(INT32_MIN + 1), true},
                        Case{INT32_MIN, INT32_MIN, lang::Some(INT32_MIN + 1), false},
                        Case{-1, 0, lang::Some(0), true}, Case{-1, INT32_MAX, lang::Some(0), false}}) {
    if (c.targetOfElement.isSome()) {
      const E own = ElementTargetKindTools::fromElementKind(ElementKind{c.element});
      EXPECT_EQ(own, E{c.targetOfElement.get()}) << c.element;
      EXPECT_TRUE(own == E::All || ElementTargetKindTools::includes(own, ElementKind{c.element})) << c.element;
    } else {
      EXPECT_TRUE(vztest::raised<lang::TextError>(
          [&] { ElementTargetKindTools::fromElementKind(ElementKind{c.element}); }))
          << c.element;
    }
    EXPECT_EQ(ElementTargetKindTools::includes(E{c.target}, ElementKind{c.element}), c.included)
        << c.target << " " << c.element;
  }
}

TEST(ConditionShareTargetKindTools, AResistanceShareIsThreePlusItsElementTarget) {
  EXPECT_EQ(ConditionShareTargetKindTools::ofElementResistance(E::All), ConditionShareTargetKind::ElementResistanceAll);
  EXPECT_EQ(ConditionShareTargetKindTools::ofElementResistance(E::Red), ConditionShareTargetKind::ElementResistanceRed);
  EXPECT_EQ(ConditionShareTargetKindTools::ofElementResistance(E::Black), ConditionShareTargetKind::ElementResistanceBlack);
  // Targets near the largest integer wrap, as the game's integers do.
  for (const auto& [target, share] : {std::pair{INT32_MAX - 3, INT32_MAX}, std::pair{INT32_MAX - 2, INT32_MIN},
                                      std::pair{INT32_MAX, INT32_MIN + 2}, std::pair{INT32_MIN, INT32_MIN + 3}}) {
    EXPECT_EQ(ConditionShareTargetKindTools::ofElementResistance(E{target}), ConditionShareTargetKind{share})
        << target;
  }
}

}  // namespace
