// Small enemies, general bosses and funnels built from master tables that
// the master-file encoder wrote from row records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/boss/BossTables.hpp"
#include "vavuzav/common/data/battle/boss/GeneralBossSource.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyCurveTables.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyStrength.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelSource.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelTables.hpp"
#include "vavuzav/common/data/battle/zako/ZakoSource.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"

namespace {

using namespace vavuzav::common::data::battle;
using enemy::EnemyElementKind;
using enemy::EnemyHpCurveKind;
using enemy::EnemyLevelValues;
using vavuzav::common::data::general::ElementKind;
using vavuzav::error::ClientError;
using vztest::keyed;
using vztest::rowNode;

// The code of the ClientError a call raises, -1 when it raises none.
template <class F>
lang::Int codeOf(F&& f) {
  // The result is tested before code() is read. The -1 is distinct from the codes expected below,
  // 8601 and 8037, so a call that raises nothing fails the comparison.
  const auto e = vztest::raised<ClientError>(std::forward<F>(f));
  return e ? e->code() : -1;
}

// Curves "c" whose value is `v` at level keys 10, 30 and 50.
template <class R>
vztest::MasterNode curve(double v) {
  // The same value at all three keys makes the result independent of the level, as long as the
  // level is covered by the keys.
  const R row{v};
  return keyed({{"c", keyed({{"10", rowNode(row)}, {"30", rowNode(row)}, {"50", rowNode(row)}})}});
}

// Fills the shared curve tables that zako, boss and funnel sources all read. With the defaults
// nearly every factor is 1, so the expected strengths can be worked out from the level row. The
// keys end at 50, which is why a source at level 60 fails.
std::shared_ptr<vztest::EnemyAssets> curveTables(double party = 1, double hitBasic = 1, double hitCorrection = 1,
                                                 double fixBasic = 1000) {
  auto a = std::make_shared<vztest::EnemyAssets>();
  // The party tables are keyed by level directly, without the curve id "c" that the other tables
  // have.
  enemy::PartyAtkCurveValues p{party};
  a->put<enemy::PartyAtkCurveTable>(keyed({{"10", rowNode(p)}, {"50", rowNode(p)}}));
  enemy::PartyHpCurveValues h{1};
  a->put<enemy::PartyHpCurveTable>(keyed({{"10", rowNode(h)}, {"50", rowNode(h)}}));
  a->put<enemy::HitHpBasicCurveTable>(curve<enemy::HpBasicCurveValues>(hitBasic));
  a->put<enemy::HitHpCorrectionCurveTable>(curve<enemy::HpCorrectionCurveValues>(hitCorrection));
  a->put<enemy::FixHpBasicCurveTable>(curve<enemy::HpBasicCurveValues>(fixBasic));
  a->put<enemy::AtkBasicCurveTable>(curve<enemy::AtkBasicCurveValues>(1));
  a->put<enemy::AtkCorrectionCurveTable>(curve<enemy::AtkCorrectionCurveValues>(1));
  a->put<enemy::TpBasicCurveTable>(curve<enemy::TpBasicCurveValues>(1));
  return a;
}

// Each "c" names the curves put in by curveTables(), so both fixtures must keep the same id. With
// a toughness curve of 1, the closing 100 comes out as tp 100.
EnemyLevelValues hitLevels() {
  return EnemyLevelValues{EnemyHpCurveKind::Hit{"c", 1, 1, "c"}, "c", "c", 3, 1, "c", 100};
}

// One transition: after a time condition of 60 the state moves on to `next` unconditionally.
enemy::GeneralEnemyStateValues stateRow(const char* next) {
  return {
      {enemy::GeneralEnemyStateTerminationCondition::Time{60}, enemy::GeneralEnemyTest::Always{next}, lang::None, 0}};
}

// Routine "r": subroutine 1 with states "a", "b" in that order.
vztest::MasterNode routine() {
  // The two states lead to each other, so both `next` references resolve within the subroutine.
  return keyed({{"r", keyed({{"1", keyed({{"a", rowNode(stateRow("b"))}, {"b", rowNode(stateRow("a"))}})}})}});
}

// Variables of "x" at level keys 10 and 30: `speed` 2 and 3.
vztest::MasterNode variables(const std::string& id) {
  return keyed({{id, keyed({{"10", keyed({{"speed", rowNode(enemy::GeneralEnemyVariableValues{2})}})},
                            {"30", keyed({{"speed", rowNode(enemy::GeneralEnemyVariableValues{3})}})}})}});
}

// A complete small enemy whose ids match the other fixtures: "r" from routine(), "a" and "b" as
// its states, and the programs that putZako() loads. Fields left unset test the defaults.
zako::GeneralZakoValues zakoRow() {
  zako::GeneralZakoValues z;
  z.routine_id = "r";
  // Six paths in element order, red, blue, yellow, green, white, black; the quest element decides
  // which one is used.
  z.element = EnemyElementKind::Inherit{"zr", "zb", "zy", "zg", "zw", "zk"};
  z.race = {{"slime"}};
  z.gender = {2};
  z.marker_timeline_path = "battle/zako/z/marker";
  z.shadow_animation_path = "battle/zako/z/shadow";
  z.enemy_action101 = {"p/shot1"};
  // Two programs under one action, to show that a single key can hold a list.
  z.enemy_action104 = {"p/shot4a", "p/shot4b"};
  z.enemy_action106 = {"p/shot6"};
  // Only the third change is filled in, so the accessors of the second must return None.
  z.subroutine_change3 = lang::Some(zako::ZakoSubroutineChange{0.5, "b"});
  z.initial_state_id = "a";
  z.initial_position_name = "*init*";
  return z;
}

// Adds the zako tables to assets that already hold the curves; a ZakoSource needs both. The
// general rows are keyed 10 and 50 but the variables stop at 30, which leaves levels 31 to 50
// valid yet without variables.
void putZako(vztest::EnemyAssets& a, const EnemyLevelValues& levels = hitLevels()) {
  a.put<zako::GeneralZakoTable>(keyed({{"z", keyed({{"10", rowNode(zakoRow())}, {"50", rowNode(zakoRow())}})}}));
  a.put<zako::ZakoLevelTable>(keyed({{"z", rowNode(levels)}}));
  a.put<zako::GeneralZakoStateTable>(routine());
  a.put<zako::GeneralZakoVariableTable>(variables("z"));
  // Loaded up front because constructing a source fails when one of its action programs is
  // missing.
  for (const char* p : {"p/shot1", "p/shot4a", "p/shot4b", "p/shot6"}) a.loadProgram(p);
}

TEST(EnemyStrength, FormulasFloorTolerantly) {
  EXPECT_EQ(enemy::EnemyStrength::hitHp(1, 1, 1, 1, 1, 1, 1), 375);
  // The last factor scales before flooring: 375 * 0.55 = 206.25, which gives 206. The single-play
  // sources below arrive at the same number.
  EXPECT_EQ(enemy::EnemyStrength::hitHp(1, 1, 1, 1, 1, 1, 0.55), 206);
  // Plain multiplication: 1000 * 2 * 0.5 = 1000.
  EXPECT_EQ(enemy::EnemyStrength::fixHp(1000, 2, 0.5, 1, 1), 1000);
  EXPECT_EQ(enemy::EnemyStrength::attack(1, 1, 1, 1, 3), 215);
  // Flooring forgives a tiny shortfall from floating-point error. A value 1.5e-10 under 42 counts
  // as 42, while one 4e-10 under it drops to 41, so the tolerance lies between the two.
  EXPECT_EQ(enemy::EnemyStrength::fixHp(41.99999999985, 1, 1, 1, 1), 42);
  EXPECT_EQ(enemy::EnemyStrength::fixHp(41.9999999996, 1, 1, 1, 1), 41);
  // Bands are 20 levels wide and start at 1: level 39 gives 39 / 20 + 1 = 2 in whole numbers, and
  // level 79 gives 4. From 80 upwards the result stays at 5.
  const std::pair<lang::Int, lang::Int> bands[] = {{0, 1},  {19, 1}, {20, 2},  {39, 2}, {40, 3},
                                                   {79, 4}, {80, 5}, {100, 5}, {250, 5}};
  for (const auto& [clv, slv] : bands) {
    EXPECT_EQ(enemy::EnemyStrength::skillLevel(clv), slv) << clv;
    // A gimmick's skill takes the same bands from the zone level converted
    // to a character level (one to one).
    EXPECT_EQ(enemy::EnemyStrength::gimmickSkillLevel(clv), slv) << clv;
  }
}

TEST(ZakoSource, StrengthUnitsMarkersAndRoutine) {
  auto a = curveTables();
  putZako(*a);
  // Level 20 has no row of its own, so the source takes the rows of the next key above it. The
  // false means the battle is not single-play.
  const zako::ZakoSource z("z", 20, ElementKind{4}, false, 1, a);
  EXPECT_EQ(z.hp, 375);
  // The same 215 as attack() gives above for factors of 1 and a final argument of 3.
  EXPECT_EQ(z.atk, 215);
  EXPECT_EQ(z.tp, 100);
  // Level 20 is the first level of the second band.
  EXPECT_EQ(z.slv, 2);
  EXPECT_EQ(z.kindId, "Zako(z)");
  // The row sets neither count, so these are fixed values for small enemies.
  EXPECT_EQ(z.numStunStateFrames, 0);
  EXPECT_EQ(z.numWinceStateFrames, 120);
  // NaN marks a correction that does not apply. It is unequal even to itself, so it has to be
  // tested with isnan.
  EXPECT_TRUE(std::isnan(z.hpCorrectionValueDescendant));
  EXPECT_TRUE(z.humanReadableName.isNone());
  // A white quest: the inheriting zako is black and uses its sixth path.
  EXPECT_EQ(z.get_element().value, 5);
  EXPECT_EQ(z.get_foreAnimation(), "zk");
  ASSERT_EQ(z.unitSources.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(z.unitSources[i], (enemy::UnitSource{"enemy_body" + std::to_string(i + 1), false, {}}));
  }
  // Actions 101, 104 and 106 become shots 1, 4 and 6; actions with no programs get no key at all.
  EXPECT_EQ(z.enemyActions.keys(), (std::vector<std::string>{"normal_shot1", "normal_shot4", "normal_shot6"}));
  EXPECT_EQ(z.enemyActions.get("normal_shot4").size(), 2u);
  EXPECT_EQ(z.enemyCutins.length(), 0);
  // Start and initial state are the same here because a zako row names one state; bosses and
  // funnels can name a second one for continues.
  EXPECT_EQ(z.getStartStateId(), "a");
  EXPECT_EQ(z.getInitialStateId(), "a");
  EXPECT_EQ(z.getInitialPosition(), "*init*");
  EXPECT_EQ(z.getStateIdsBySubroutineId(1), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(z.getStateValues(1, "a").next, enemy::GeneralEnemyTest(enemy::GeneralEnemyTest::Always{"b"}));
  // The routine has only subroutine 1, and asking for another raises a ClientError instead of
  // returning an empty result.
  EXPECT_EQ(codeOf([&] { z.getStateValues(2, "a"); }), 8601);
  EXPECT_TRUE(z.getSubroutineChangeThreshold2().isNone());
  EXPECT_EQ(z.getSubroutineChangeThreshold3(), lang::Some(0.5));
  EXPECT_EQ(z.getSubroutineChangeInitialState3(), lang::Some(std::string("b")));
  EXPECT_EQ(z.resolveVariable("speed"), lang::Some(3.0));  // level 20: the variables of level key 30
  EXPECT_TRUE(z.resolveVariable("other").isNone());
}

TEST(ZakoSource, ScalingVariablesByLevelAndFailures) {
  auto a = curveTables();
  putZako(*a);
  const zako::ZakoSource single("z", 20, ElementKind{0}, true, 1, a);
  // Single-play scales the hit points by 0.55, from 375 down to 206.
  EXPECT_EQ(single.hp, 206);
  EXPECT_EQ(single.tp, 100);  // toughness never scales for small enemies
  // The general rows reach level 50, so construction succeeds and just the variables are absent.
  const zako::ZakoSource level35("z", 35, ElementKind{0}, false, 1, a);
  EXPECT_TRUE(level35.resolveVariable("speed").isNone());  // no variable level key at or above 35
  // Level 5 lies below the lowest key, 10, and takes that key's values.
  const zako::ZakoSource level5("z", 5, ElementKind{0}, false, 1, a);
  EXPECT_EQ(level5.resolveVariable("speed"), lang::Some(2.0));
  // Level 60 is above the last key, 50. This raises a TextError and not a ClientError, so codeOf()
  // would not fit here.
  EXPECT_TRUE(vztest::raised<lang::TextError>([&] { zako::ZakoSource("z", 60, ElementKind{0}, false, 1, a); }));
  // An unknown id raises the same code as an unknown subroutine.
  EXPECT_EQ(codeOf([&] { zako::ZakoSource("y", 10, ElementKind{0}, false, 1, a); }), 8601);
  // The assets are shared by the sources above, so this removal has to come last. The error rises
  // from the constructor, which shows that programs are looked up there and not on first use.
  a->programs.erase("p/shot6");
  EXPECT_EQ(codeOf([&] { zako::ZakoSource("z", 10, ElementKind{0}, false, 1, a); }), 8037);
}

TEST(ZakoSource, ListsItsTimelineAndTwoLayouts) {
  auto a = curveTables();
  putZako(*a);
  vztest::RecordingBuilder b;
  zako::ZakoSource("z", 10, ElementKind{1}, false, 1, a).resolvePathCollection(b);
  // The marker timeline is booked as a bare "timeline" line, with its path kept in timeline_. The
  // blue quest makes this zako red, hence "zr". Action programs are not listed.
  EXPECT_EQ(b.lines, (std::vector<std::string>{"timeline", "layout battle/zako/z/shadow", "layout zr"}));
  EXPECT_EQ(b.timeline_.toArray(), (std::vector<std::string>{"battle/zako/z/marker"}));
}

TEST(EnemySourceBase, CharacterGroupsMatchElementRaceAndGenderOnly) {
  using vavuzav::common::data::ability::CharacterGroup;
  auto a = curveTables();
  putZako(*a);
  const zako::ZakoSource z("z", 10, ElementKind{0}, false, 1, a);  // green (3), race slime, gender 2
  struct Case {
    // One matching group is enough, so a list mixing a speciality with the right race still
    // matches. Speciality and tag groups do not match an enemy even when the tag text equals its
    // race, and an empty list matches nothing.
    std::vector<CharacterGroup> groups;
    bool match;
  } cases[] = {
      {{CharacterGroup::Element{ElementKind{3}}}, true},
      {{CharacterGroup::Element{ElementKind{0}}}, false},
      {{CharacterGroup::Race{{"slime"}}}, true},
      {{CharacterGroup::Gender{{2}}}, true},
      {{CharacterGroup::Speciality{{0}}, CharacterGroup::CharacterTag{{"slime"}}}, false},
      {{CharacterGroup::Speciality{{0}}, CharacterGroup::Race{{"slime"}}}, true},
      {{}, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(z.matchCharacterGroup(cases[i].groups), cases[i].match) << i;
}

// A boss row with one cut-in from each family, one damage-proof body and two subroutine changes
// that differ in their optional parts. The tests change copies of it to switch features off.
boss::GeneralBossValues bossRow() {
  boss::GeneralBossValues r;
  r.routine_id = "r";
  r.element =
      enemy::BossElementKind::Inherit{"Aka", "br", "Ao", "bb", "Ki", "by", "Midori", "bg", "Shiro", "bw", "Kuro", "bk"};
  r.marker_timeline_path = "battle/boss/b/marker";
  r.shadow_animation_path = "battle/boss/b/shadow";
  // Unlike the zako's fixed counts, a boss's stun and wince frames come from its row.
  r.num_stun_state_frames = 90;
  r.num_wince_state_frames = 30;
  r.enhance_toughness = true;
  r.extra_character_animation_path = lang::Some(std::string("battle/boss/b/extra"));
  r.marker_set = "m";
  // Affects the second body alone: unitSources[1] is the one that carries the flag.
  r.dont_apply_damage2 = true;
  r.cutin001 = lang::Some(std::string("Fire!"));
  r.cutin102 = lang::Some(std::string("Skill"));
  r.cutin305 = lang::Some(std::string("Last"));
  r.enemy_action01 = {"p/b1"};
  r.enemy_action50 = {"p/b50"};
  r.displays_aura = true;
  r.use_generic_death_effect = true;
  // Change 2 names its own state for a continue, "c2", and a wince animation. Change 4 names
  // neither, which exercises the fallback to its ordinary state "s4".
  r.subroutine_change2 = lang::Some(boss::BossSubroutineChange{0.7, "s2", lang::Some(std::string("c2")),
                                                               lang::Some(std::string("wince2")), lang::None});
  r.subroutine_change4 = lang::Some(boss::BossSubroutineChange{0.2, "s4", lang::None, lang::None, lang::None});
  r.initial_state_id = "a";
  r.continue_initial_state_id = lang::Some(std::string("b"));
  r.initial_position_name = "center";
  return r;
}

// Takes the row as a parameter so a test can install a variant. The same row sits at all three
// keys, so the level affects the strength and variable lookups but not the row's fields.
void putBoss(vztest::EnemyAssets& a, const boss::GeneralBossValues& row = bossRow()) {
  a.put<boss::GeneralBossTable>(
      keyed({{"b", keyed({{"10", rowNode(row)}, {"30", rowNode(row)}, {"50", rowNode(row)}})}}));
  a.put<boss::BossLevelTable>(keyed({{"b", rowNode(hitLevels())}}));
  a.put<boss::GeneralBossStateTable>(routine());
  a.put<boss::GeneralBossVariableTable>(variables("b"));
  // Set "m" marks the first and third bodies and leaves the second bare. The set "empty" exists
  // but holds no points, so it can be selected without a lookup failure.
  a.put<boss::BossWeakPointMarkerSetTable>(
      keyed({{"m", rowNode(enemy::BossWeakPointMarkerSetValues{{"w1", "w2"}, {}, {"w3"}})},
             {"empty", rowNode(enemy::BossWeakPointMarkerSetValues{})}}));
  // The boss constructor resolves its actions as well, so both programs must be loaded first.
  for (const char* p : {"p/b1", "p/b50"}) a.loadProgram(p);
}

TEST(GeneralBossSource, BaseFieldsUnitsAndMarkers) {
  auto a = curveTables();
  putBoss(*a);
  const boss::GeneralBossSource b("b", 20, ElementKind{1}, true, 2, 0.5, a);
  EXPECT_EQ(b.hp, 412);  // 375 * 2 * 0.55 = 412.5
  EXPECT_EQ(b.tp, 50);   // toughness halved in a single-play boss battle
  // The value is handed on as given and is not multiplied into the hit points, which would
  // otherwise be about half of 412.
  EXPECT_EQ(b.hpCorrectionValueDescendant, 0.5);
  EXPECT_EQ(b.kindId, "Boss(GeneralBoss(b))");
  EXPECT_EQ(b.numStunStateFrames, 90);
  EXPECT_EQ(b.numWinceStateFrames, 30);
  EXPECT_TRUE(b.enhanceToughness);
  // The row leaves this unset, so true is the default.
  EXPECT_TRUE(b.dieWhenAllWeakPointsAreBroken);
  // A blue quest: the inheriting boss is red, named by the red pair.
  EXPECT_EQ(b.get_element().value, 0);
  EXPECT_EQ(b.humanReadableName, lang::Some(std::string("Aka")));
  EXPECT_EQ(b.get_foreAnimation(), "br");
  // Bodies 1 to 3 are followed by 11 to 29, which makes 3 + 19 = 22. Index 3 is therefore body 11
  // and index 21 is body 29.
  ASSERT_EQ(b.unitSources.size(), 22u);
  EXPECT_EQ(b.unitSources[0], (enemy::UnitSource{"enemy_body1", false, {{"w1", false}, {"w2", false}}}));
  EXPECT_EQ(b.unitSources[1], (enemy::UnitSource{"enemy_body2", true, {}}));
  EXPECT_EQ(b.unitSources[2], (enemy::UnitSource{"enemy_body3", false, {{"w3", false}}}));
  EXPECT_EQ(b.unitSources[3].body, "enemy_body11");
  EXPECT_EQ(b.unitSources[21], (enemy::UnitSource{"enemy_body29", false, {}}));
  // Row fields 001, 102 and 305 map to the normal, skill and extra families, and the keys follow
  // that order.
  EXPECT_EQ(b.enemyCutins.keys(), (std::vector<std::string>{"normal_cutin1", "skill_cutin2", "extra_cutin5"}));
  EXPECT_EQ(b.enemyActions.keys(), (std::vector<std::string>{"enemy_action01", "enemy_action50"}));
  EXPECT_EQ(b.getStartStateId(), "a");
  // The continue state "b" wins over the start state when the row names one.
  EXPECT_EQ(b.getInitialStateId(), "b");
  EXPECT_EQ(b.getSubroutineChangeInitialState2(), lang::Some(std::string("c2")));
  EXPECT_EQ(b.getSubroutineChangeInitialState4(), lang::Some(std::string("s4")));
  EXPECT_EQ(b.getSubroutineChangeWinceAnimation2(), lang::Some(std::string("wince2")));
  EXPECT_TRUE(b.getSubroutineChangeStunAnimation2().isNone());
  // Change 3 is not in the row, so its threshold, state and both animations are all None.
  EXPECT_TRUE(b.getSubroutineChangeThreshold3().isNone());
  EXPECT_TRUE(b.getSubroutineChangeInitialState3().isNone());
  EXPECT_TRUE(b.getSubroutineChangeWinceAnimation3().isNone());
  EXPECT_TRUE(b.getSubroutineChangeStunAnimation3().isNone());
  // Level 35 uses the general row at 50, but the variables end at 30. Outside single-play the
  // toughness stays at 100, against the 50 above.
  const boss::GeneralBossSource level35("b", 35, ElementKind{1}, false, 1, 1, a);
  EXPECT_EQ(level35.hp, 375);
  EXPECT_EQ(level35.tp, 100);
  EXPECT_TRUE(level35.resolveVariable("speed").isNone());
  EXPECT_TRUE(
      vztest::raised<lang::TextError>([&] { boss::GeneralBossSource("b", 60, ElementKind{1}, false, 1, 1, a); }));
}

TEST(GeneralBossSource, ListsBaseThenAuraStunAndDeathLayouts) {
  auto a = curveTables();
  putBoss(*a);
  vztest::RecordingBuilder b;
  boss::GeneralBossSource("b", 10, ElementKind{1}, false, 1, 1, a).resolvePathCollection(b);
  // The order is part of the expectation. The human-readable name and cut-in captions are booked
  // as textures, and the aura and death switches contribute three layouts each. No stun layout
  // appears because displays_piyo is not set.
  EXPECT_EQ(b.lines, (std::vector<std::string>{
                         "timeline",
                         "layout battle/boss/b/shadow",
                         "layout br",
                         "layout battle/boss/b/extra",
                         "texture BossHumanReadable(Aka)",
                         "texture EnemyAttackCutin(Fire!)",
                         "texture EnemyAttackCutin(Skill)",
                         "texture EnemyAttackCutin(Last)",
                         "layout battle/boss/general_16dots/common/general_16dots_aura_back",
                         "layout battle/boss/general_16dots/common/general_16dots_aura_fore",
                         "layout battle/boss/general_16dots/common/general_16dots_aura_explosion_fire/"
                         "general_16dots_aura_explosion_fire",
                         "layout battle/boss/common/big_boss_death/big_boss_death_back",
                         "layout battle/boss/common/big_boss_death/big_boss_death_center",
                         "layout battle/boss/common/big_boss_death/big_boss_death_front",
                     }));
  auto row = bossRow();
  row.displays_aura = false;
  row.use_generic_death_effect = false;
  row.displays_piyo = true;
  row.marker_set = "empty";
  row.extra_character_animation_path = lang::None;
  row.cutin001 = row.cutin102 = row.cutin305 = lang::None;
  // A second set of tables keeps the changed row apart from the first source's assets.
  auto plain = curveTables();
  putBoss(*plain, row);
  vztest::RecordingBuilder p;
  const boss::GeneralBossSource stunOnly("b", 10, ElementKind{1}, false, 1, 1, plain);
  stunOnly.resolvePathCollection(p);
  EXPECT_EQ(p.lines, (std::vector<std::string>{"timeline", "layout battle/boss/b/shadow", "layout br",
                                               "texture BossHumanReadable(Aka)",
                                               "layout battle/boss/general_16dots/common/general_16dots_stun"}));
  // An empty marker set removes the weak points but not the bodies.
  EXPECT_EQ(stunOnly.unitSources.size(), 22u);
  EXPECT_TRUE(stunOnly.unitSources[0].weakPoints.empty());
}

// Uses a fixed element and leaves the marker set and stun frames unset, so the first half of the
// test sees the defaults and the second half fills them in.
funnel::GeneralFunnelValues funnelRow() {
  funnel::GeneralFunnelValues f;
  f.routine_id = "r";
  f.element = EnemyElementKind::Yellow{"fy"};
  f.marker_timeline_path = "battle/funnel/f/marker";
  f.shadow_animation_path = "battle/funnel/f/shadow";
  f.die_when_all_weak_points_are_broken = false;
  f.cutin010 = lang::Some(std::string("Ten"));
  f.enemy_action101 = {"p/f1"};
  f.enemy_action106 = {"p/f6"};
  f.subroutine_change2 = lang::Some(funnel::FunnelSubroutineChange{0.4, "s2", lang::None});
  f.initial_state_id = "a";
  f.continue_initial_state_id = lang::Some(std::string("b"));
  f.copies_parent_conditions = true;
  return f;
}

// The funnel row exists at key 10 alone, so a source built from it has to stay at level 10 or
// below.
void putFunnel(vztest::EnemyAssets& a, const funnel::GeneralFunnelValues& row = funnelRow()) {
  a.put<funnel::GeneralFunnelTable>(keyed({{"f", keyed({{"10", rowNode(row)}})}}));
  a.put<funnel::FunnelLevelTable>(keyed({{"f", rowNode(hitLevels())}}));
  a.put<funnel::GeneralFunnelStateTable>(routine());
  // The table has to be present, but it may be empty: the funnel is still built and its variables
  // resolve to None.
  a.put<funnel::GeneralFunnelVariableTable>(keyed({}));
  a.put<boss::BossWeakPointMarkerSetTable>(
      keyed({{"m", rowNode(enemy::BossWeakPointMarkerSetValues{{"w1"}, {}, {}})}}));
  for (const char* p : {"p/f1", "p/f6"}) a.loadProgram(p);
}

TEST(FunnelSource, FieldsUnitsAndMarkers) {
  auto a = curveTables();
  putFunnel(*a);
  // Single-play again gives 206 hit points, while the toughness stays at 100 where a boss would
  // drop to 50.
  const funnel::FunnelSource f("f", 10, ElementKind{0}, true, 1, a);
  EXPECT_EQ(f.hp, 206);
  EXPECT_EQ(f.tp, 100);  // toughness never scales for funnels
  EXPECT_TRUE(std::isnan(f.hpCorrectionValueDescendant));
  EXPECT_EQ(f.kindId, "Funnel(Funnel(f))");
  EXPECT_EQ(f.numStunStateFrames, 0);
  EXPECT_EQ(f.numWinceStateFrames, 0);
  EXPECT_FALSE(f.dieWhenAllWeakPointsAreBroken);
  EXPECT_TRUE(f.copiesParentConditions());
  // Yellow is fixed in the row, so the red quest does not rotate it.
  EXPECT_EQ(f.get_element().value, 2);
  // A funnel has three bodies like a zako, not the 22 of a boss.
  ASSERT_EQ(f.unitSources.size(), 3u);
  for (const auto& u : f.unitSources) {
    EXPECT_FALSE(u.dontApplyDamage);
    EXPECT_TRUE(u.weakPoints.empty());  // no marker set
  }
  EXPECT_EQ(f.enemyCutins.keys(), (std::vector<std::string>{"normal_cutin10"}));
  EXPECT_EQ(f.enemyActions.keys(), (std::vector<std::string>{"normal_shot1", "normal_shot6"}));
  EXPECT_EQ(f.getStartStateId(), "a");
  EXPECT_EQ(f.getInitialStateId(), "b");
  // The change names no continue state, so its ordinary state is returned, as for the boss's
  // change 4.
  EXPECT_EQ(f.getSubroutineChangeInitialState2(), lang::Some(std::string("s2")));
  EXPECT_TRUE(f.resolveVariable("speed").isNone());

  auto row = funnelRow();
  row.marker_set = lang::Some(std::string("m"));
  // The stun count is optional for funnels: unset it reads as 0 above, and here the row's 12 is
  // used.
  row.num_stun_state_frames = lang::Some(lang::Int{12});
  auto b = curveTables();
  putFunnel(*b, row);
  const funnel::FunnelSource marked("f", 10, ElementKind{0}, false, 1, b);
  // The set "m" of this fixture marks just the first body, and its point arrives there with the
  // flag false.
  EXPECT_EQ(marked.unitSources[0], (enemy::UnitSource{"enemy_body1", false, {{"w1", false}}}));
  EXPECT_EQ(marked.numStunStateFrames, 12);
}

}  // namespace
