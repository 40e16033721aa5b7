// The packed trigger keys: the worked values, the cut of the HP ratio, the
// misuse of an HP key and the key of every condition selector.
#include <gtest/gtest.h>

#include <set>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/instant/CharacterThresholdAbilityTriggerKindTools.hpp"
#include "vavuzav/common/data/ability/instant/ConditionAbilityTargetKindTools.hpp"
#include "vavuzav/common/data/ability/instant/ThresholdAbilityTriggerKindTools.hpp"

namespace packedTriggerKeysTest {

namespace {

using namespace vavuzav::common::data::ability::instant;
using T = vavuzav::common::data::character::condition::ConditionTargetKind;
using S = vavuzav::common::data::character::condition::ConditionSign;
using E = vavuzav::common::data::character::condition::ElementTargetKind;
using Threshold = ThresholdAbilityTriggerKindTools;
using Hp = CharacterThresholdAbilityTriggerKindTools;
using Target = ConditionAbilityTargetKindTools;

// Checks that a trigger or condition packs into one int, with a kind in the top byte and a value
// in the low 24 bits, and that the tools can take it apart again. The function here packs a
// condition target and strips the wrapper, so that the tests compare plain ints. The threshold and
// HP tools share the same layout, which is why a key made by one can be handed to the other as a
// raw number.
int key(const T& t) { return Target::ConditionTargetKindToConditionAbilityTargetKind(t).value; }

TEST(PackedTriggerKeys, WorkedValues) {
  struct Case {
    int key, expected;
  };
  // In a condition key the lowest hex digit holds the sign (Good 1, Bad 2, Both 3) and the next
  // one the element (All 1, Red 2, Black 7). Red and Good under kind 5 give 0x05000021. A full HP
  // ratio is 100000, which needs more than 16 bits of the value.
  const Case cases[] = {
      {key(T::ElementResistance{E::Red, S::Good}), 0x05000021},
      {key(T::All{S::Both}), 0x01000003},
      {key(T::Poison{}), 0x09000000},
      {key(T::AllElementResistance{S::Good}), 0x04000001},
      {key(T::ElementResistance{E::All, S::Good}), 0x05000011},
      {key(T::ElementResistance{E::Black, S::Bad}), 0x05000072},
      {key(T::Regeneration{}), 134217728},
      {key(T::All{S::Good}), 0x01000001},
      {key(T::All{S::Bad}), 0x01000002},
      {key(T::AdditionalDirectAttack{}), 0x17000000},
      {Threshold::Combo(50, false).value, 0x01000032},
      {Threshold::Combo(50, true).value, 0x02000032},
      {Threshold::ElapsedTime(3600).value, 0x03000E10},
      {Hp::HpLow(0.3).value, 0x01007530},
      {Hp::HpLow(1.0).value, 0x01000000 | 100000},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key, c.expected) << std::hex << c.key;
}

TEST(PackedTriggerKeys, HpRatioIsCutNotRounded) {
  // In doubles 0.29 * 100000 falls just under 29000, so cutting gives 28999 where rounding would
  // give 29000. Reading the key back yields 0.28999, not the ratio that went in.
  const auto k = Hp::HpLow(0.29);
  EXPECT_EQ(Hp::Value(k), 28999);
  EXPECT_EQ(Hp::Kind(k), Hp::Key::HPLOW.value);
  EXPECT_EQ(Hp::HpLowValue(k), 0.28999);
  EXPECT_EQ(Hp::HpLowValue(Hp::HpLow(1.0)), 1.0);
}

TEST(PackedTriggerKeys, KindsStayInPlace) {
  const auto display = Threshold::Combo(7, true);
  // The kind comes back masked but not shifted down: 33554432 is 0x02000000, not 2.
  EXPECT_EQ(Threshold::getKind(display), 33554432);
  EXPECT_EQ(Threshold::getValue(display), 7);
  EXPECT_EQ(Threshold::_new(display.value), display);
  // The battle-wide COMBO kind is the HP kind's number: an HP reading of a
  // combo key of 50 is 50 / 100,000.
  EXPECT_EQ(Hp::HpLowValue(Hp::_new(Threshold::Combo(50, false).value)), 0.0005);
}

TEST(PackedTriggerKeys, HpValueOfAnotherKindIsAnInternalError) {
  // ElapsedTime is kind 3 while an HP key is kind 1, so the reading is refused rather than
  // returned as 60 / 100000.
  auto e = vztest::raised<lang::TextError>([] { Hp::HpLowValue(Hp::_new(Threshold::ElapsedTime(60).value)); });
  ASSERT_TRUE(e);
  EXPECT_STREQ(e->what(), "INTERNAL ERROR @ e80b4db4-ba87-4c0f-91ca-f1a3ce1077ec");
}

TEST(PackedTriggerKeys, EverySelectorHasItsOwnKey) {
  // Each constructor with each of its signs (and every element target of
  // ElementResistance): distinct keys, each of its constructor's kind.
  std::set<int> seen;
  const S signs[] = {S::Good, S::Bad, S::Both};
  std::vector<T> all;
  for (S s : signs) {
    for (T t : {T(T::All{s}), T(T::AttackPoint{s}), T(T::SkillDamage{s}), T(T::AllElementResistance{s}),
                T(T::ElementDamageCut{s}), T(T::CharacterSlayer{s}), T(T::FeverPoint{s}), T(T::Stunify{s}),
                T(T::PinchSlayer{s}), T(T::PowerFlipDamage{s}), T(T::DirectDamage{s})})
      all.push_back(t);
    // Three signs times seven elements add 21 keys here.
    for (int e = 0; e <= 6; ++e) all.push_back(T::ElementResistance{E{e}, s});
  }
  for (T t : {T(T::Regeneration{}), T(T::Poison{}), T(T::Invincible{}), T(T::Paralysis{}), T(T::Frozen{}),
              T(T::DebuffResistance{}), T(T::Piercing{}), T(T::Flying{}), T(T::Silence{}), T(T::Speedup{}),
              T(T::AdditionalDirectAttack{})})
    all.push_back(t);
  for (const T& t : all) {
    const int k = key(t);
    EXPECT_TRUE(seen.insert(k).second) << lang::show(t);
    // The kind is the position in the variant plus one, so reordering the alternatives changes the
    // keys.
    EXPECT_EQ(k & Target::Key::KindMask.value, static_cast<int>(t.index() + 1) << 24) << lang::show(t);
    EXPECT_GE(k, 0);
  }
  // 7 is one past the last element target; it gives 0, the same as no element.
  EXPECT_EQ(Target::getAbilityTargetElement(lang::Some(7)), 0);
  EXPECT_EQ(Target::getAbilityTargetElement(lang::None), 0);
  EXPECT_EQ(Target::getAbilityTargetSign(lang::None), 0);
}

}  // namespace

}  // namespace packedTriggerKeysTest
