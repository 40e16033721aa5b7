// The stored indexes of the enemy vocabularies (master data and switches
// depend on them), and a round trip of each through the serializer by
// name and by index.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "vavuzav/common/data/battle/boss/BossKind.hpp"
#include "vavuzav/common/data/battle/boss/GeneralBossShieldMovementKind.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyBasicStateMasterValue.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyMovementKind.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyStateTerminationCondition.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyTest.hpp"
#include "vavuzav/common/data/battle/enemy/KrakenUniqueStateMasterValue.hpp"
#include "vavuzav/common/data/battle/enemy/ability/EnemyAbilityTriggerMasterValue.hpp"
#include "vavuzav/common/data/battle/enemy/ability/during/DuringEnemyAbilityContentMasterValue.hpp"
#include "vavuzav/common/data/battle/enemy/ability/instant/InstantEnemyAbilityContentMasterValue.hpp"
#include "vavuzav/common/data/battle/enemy/ability/instant/InstantEnemyAbilityTriggerMasterValue.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelKind.hpp"
#include "vavuzav/common/data/battle/zone/ZoneActionKind.hpp"
#include "vavuzav/common/data/battle/zone/ZoneObjective.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using namespace vavuzav::common::data::battle;
using enemy::ability::during::DuringEnemyAbilityContentMasterValue;
using enemy::ability::instant::InstantEnemyAbilityContentMasterValue;

// Gives the position of a name in the constructor table of E, which is the number the serializer
// stores when it writes by index. A name that is not in the table gives the table's size, so an
// absent name can be pinned too: "Neutral11" gives 34 because the last Kraken state,
// "SpecialAttack3", sits at 33.
template <class E>
std::size_t indexOf(std::string_view name) {
  // Plain enums keep their names in EnumInfo and the class-like enums keep them in the type
  // itself. The choice has to be `if constexpr`: in a template the untaken branch is not
  // instantiated, so E needs only one of the two tables. The lambda returns the table by value,
  // and binding it to a const reference keeps that temporary alive until the function returns.
  const auto& names = [] {
    if constexpr (lang::PlainEnum<E>) {
      return lang::EnumInfo<E>::kConstructors;
    } else {
      return E::kConstructors;
    }
  }();
  // The search is linear and takes the first match, so the result is the declaration order of the
  // constructors and not an alphabetical rank.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return i;
  return names.size();
}

// Inserting, removing or reordering a constructor shifts the numbers behind it, and data already
// stored by index would then read as another constructor. The pins sit at chosen places in each
// list, so a shift in front of one of them shows up here.
TEST(EnemyVocabulary, StoredIndexes) {
  struct Pin {
    // `got` is worked out while the array is built, either by indexOf or directly from kCount, and
    // `want` is the number that stored data relies on.
    std::size_t got, want;
    // Printed when the pin fails. For the names that must be absent it gives the reason instead of
    // the name.
    const char* what;
  } pins[] = {
      {indexOf<InstantEnemyAbilityContentMasterValue>("AttackPoint"), 0, "AttackPoint"},
      {indexOf<InstantEnemyAbilityContentMasterValue>("CharacterSlayer"), 15, "CharacterSlayer"},
      {indexOf<InstantEnemyAbilityContentMasterValue>("AllConditionPrevent"), 16, "AllConditionPrevent"},
      {indexOf<InstantEnemyAbilityContentMasterValue>("ResistanceRedUpPrevent"), 23, "ResistanceRedUpPrevent"},
      {indexOf<InstantEnemyAbilityContentMasterValue>("ResistanceRedDownPrevent"), 24, "ResistanceRedDownPrevent"},
      {indexOf<InstantEnemyAbilityContentMasterValue>("PiercingPrevent"), 49, "PiercingPrevent"},
      {indexOf<InstantEnemyAbilityContentMasterValue>("AllConditionSlayer"), 50, "AllConditionSlayer"},
      {indexOf<InstantEnemyAbilityContentMasterValue>("ResistanceAllElementUpSlayer"), 55,
       "ResistanceAllElementUpSlayer"},
      {indexOf<InstantEnemyAbilityContentMasterValue>("DamageCutBlackSlayer"), 75, "DamageCutBlackSlayer"},
      {indexOf<DuringEnemyAbilityContentMasterValue>("FrozenSlayer"), 80, "FrozenSlayer"},
      {indexOf<DuringEnemyAbilityContentMasterValue>("DebuffResistanceDownSlayer"), 84, "DebuffResistanceDownSlayer"},
      {InstantEnemyAbilityContentMasterValue::kCount, 85, "content count"},
      {indexOf<enemy::ability::instant::InstantEnemyAbilityTriggerMasterValue>("EnterState"), 2, "EnterState"},
      {indexOf<enemy::ability::EnemyAbilityTriggerMasterValue>("During"), 1, "During"},
      {indexOf<enemy::KrakenUniqueStateMasterValue>("Start"), 0, "Start"},
      {indexOf<enemy::KrakenUniqueStateMasterValue>("Neutral12"), 3, "Neutral12"},
      {indexOf<enemy::KrakenUniqueStateMasterValue>("FunnnelCharge21"), 12, "FunnnelCharge21"},
      {indexOf<enemy::KrakenUniqueStateMasterValue>("ShotAttack22"), 19, "ShotAttack22"},
      {indexOf<enemy::KrakenUniqueStateMasterValue>("FunnnelAttack31"), 24, "FunnnelAttack31"},
      {indexOf<enemy::KrakenUniqueStateMasterValue>("ShotCharge32"), 29, "ShotCharge32"},
      {indexOf<enemy::KrakenUniqueStateMasterValue>("SpecialAttack3"), 33, "SpecialAttack3"},
      {indexOf<enemy::KrakenUniqueStateMasterValue>("FunnelCharge11"), 34, "two n: not a state"},
      {indexOf<enemy::KrakenUniqueStateMasterValue>("Neutral11"), 34, "no neutral 1"},
      {indexOf<enemy::EnemyBasicStateMasterValue>("Alive"), 3, "Alive"},
      {indexOf<enemy::GeneralEnemyStateTerminationCondition>("MoveVariable"), 8, "MoveVariable"},
      {indexOf<enemy::GeneralEnemyTest>("Barrier"), 7, "Barrier"},
      {indexOf<enemy::GeneralEnemyMovementKind>("Relative"), 1, "Relative"},
      {indexOf<boss::BossKind>("WaterSphereMicronucleus"), 7, "WaterSphereMicronucleus"},
      {indexOf<boss::GeneralBossShieldMovementKind>("Rotation"), 2, "Rotation"},
      {indexOf<funnel::FunnelKind>("Funnel"), 1, "Funnel"},
      {indexOf<zone::ZoneActionKind>("Scenario"), 9, "Scenario"},
  };
  // EXPECT and not ASSERT, so one run lists every pin that moved and shows where the shift begins.
  for (const auto& p : pins) EXPECT_EQ(p.got, p.want) << p.what;
  // The two content vocabularies share names and order but are two types.
  EXPECT_EQ(InstantEnemyAbilityContentMasterValue::kConstructors, DuringEnemyAbilityContentMasterValue::kConstructors);
  // The comparison above looks at names and order alone and would also hold if one type were an
  // alias of the other. This line stops the build in that case.
  static_assert(!std::is_same_v<InstantEnemyAbilityContentMasterValue, DuringEnemyAbilityContentMasterValue>);
}

// Covers the readable text of a value and then its JSON, where the same value is written under
// both enumByIndex settings and read back.
TEST(EnemyVocabulary, TextFormsAndSerializedForms) {
  const InstantEnemyAbilityContentMasterValue piercing = InstantEnemyAbilityContentMasterValue::PiercingPrevent{};
  EXPECT_EQ(piercing.toString(), "PiercingPrevent");
  EXPECT_EQ(lang::show(enemy::KrakenUniqueStateMasterValue::Neutral23), "Neutral23");
  // A constructor with parameters prints them in parentheses, separated by commas without spaces.
  // One without parameters, like PiercingPrevent above, prints its bare name.
  const enemy::GeneralEnemyTest level = enemy::GeneralEnemyTest::Level{3, "a", "b"};
  EXPECT_EQ(level.toString(), "Level(3,a,b)");

  // The registry is asked by the full dotted name as a string, so a changed name is noticed only
  // at run time. The ASSERT below must come before the pointer is dereferenced.
  const auto* d = vavuzav::registry::SerializedTypeRegistry::lookup(
      "vavuzav.common.data.battle.enemy.ability.instant.InstantEnemyAbilityContentMasterValue");
  ASSERT_NE(d, nullptr);
  enemy::ability::EnemyAbilityMasterValues values;
  values.values["rate"] = "0.5";
  const InstantEnemyAbilityContentMasterValue frozen = InstantEnemyAbilityContentMasterValue::FrozenSlayer{values};
  // The setting changes only the head of the array. FrozenSlayer is written as its name or as 80,
  // and the parameter record after it stays the same, with "0.5" still a quoted string.
  for (const bool byIndex : {false, true}) {
    vavuzav::registry::SerializerSettings s;
    s.enumByIndex = byIndex;
    const vavuzav::registry::TypedSerializer ser(s);
    const std::string json = ser.toJsonText(*d, frozen);
    EXPECT_EQ(json, byIndex ? R"([80,{"values":{"rate":"0.5"}}])" : R"(["FrozenSlayer",{"values":{"rate":"0.5"}}])");
    // The serializer that wrote the text also reads it, because the setting decides whether the
    // head is a name or an index.
    EXPECT_TRUE(ser.fromJsonText<InstantEnemyAbilityContentMasterValue>(*d, json) == frozen);
    // Without parameters the array holds the head alone, and the value does not collapse to a bare
    // string or number.
    EXPECT_EQ(ser.toJsonText(*d, piercing), byIndex ? "[49]" : R"(["PiercingPrevent"])");
  }
}

}  // namespace
