// A zone's listing before its battle: the program keys of its small
// enemies, item odds and bosses in walking order with each enemy's element,
// the assets of its scripted actions, and where a failing walk stops.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/boss/BossTables.hpp"
#include "vavuzav/common/data/battle/boss/SpecialBossSource.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"
#include "vavuzav/common/data/battle/zone/ZoneSourceValues.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"

namespace {

using namespace vavuzav::common::data::battle;
using vavuzav::common::data::general::ElementKind;
using vztest::keyed;
using vztest::rowNode;
using Element = enemy::EnemyElementKind;
using BossElement = enemy::BossElementKind;
using Strings = std::vector<std::string>;

// A boss's Inherit takes two values for each of the six elements, where a small enemy's takes one.
BossElement inheritBoss() { return BossElement::Inherit{"r", "r", "b", "b", "y", "y", "g", "g", "w", "w", "k", "k"}; }

// A row whose every list column names one program after the column
// ("<prefix>/<column>"); other columns stay empty.
template <class Row>
Row namedLists(const std::string& prefix) {
  // Value initialisation leaves the columns that are not lists empty or zero; callers then set the
  // element and any ids themselves.
  Row row{};
  std::size_t i = 0;
  // withFields hands out const references, so fill casts the const away; that is allowed because
  // row itself is not const. The index advances for skipped columns too, or the names would drift
  // away from their fields.
  auto fill = [&](const auto& field) {
    using F = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<F, Strings>) const_cast<F&>(field) = {prefix + "/" + std::string(Row::kFieldNames[i])};
    ++i;
  };
  row.withFields([&](const auto&... field) { (fill(field), ...); });
  return row;
}

// The keys of a row's list columns in their declared order, under one element.
template <class Row>
Strings listKeys(const std::string& prefix, lang::Int element, std::string_view from = {}, std::string_view to = {}) {
  // An empty row is enough, since just the types and names of its columns are read. Keys come out
  // as "<prefix>/<column>:<element>", matching what namedLists stores.
  const Row row{};
  Strings out;
  std::size_t i = 0;
  // The range is half open: from is included and to is left out, because both switches are checked
  // before the column is added. An empty from starts at the first column, an empty to runs to the
  // last.
  bool on = from.empty();
  auto visit = [&](const auto& field) {
    const std::string_view name = Row::kFieldNames[i++];
    if (name == from) on = true;
    if (!to.empty() && name == to) on = false;
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Strings>) {
      // head_ids is a list column as well, but it holds the ids of other bosses and not programs.
      if (on && name != "head_ids") out.push_back(prefix + "/" + std::string(name) + ":" + std::to_string(element));
    }
  };
  row.withFields([&](const auto&... field) { (visit(field), ...); });
  return out;
}

Strings concat(std::initializer_list<Strings> parts) {
  Strings out;
  for (const Strings& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct Fixture {
  // The builder and the sources share this container; it is created before the constructor body
  // fills it.
  std::shared_ptr<vztest::EnemyAssets> assets = std::make_shared<vztest::EnemyAssets>();

  Fixture() {
    // Under "z" the level keys are 10, 20 and 30, with the same low row on both sides of the high
    // one. A lookup that picked a neighbouring key would list "zk/low" and be noticed.
    zako::GeneralZakoValues low{}, high{};
    low.element = Element::Inherit{"r", "b", "y", "g", "w", "k"};
    low.enemy_action101 = {"zk/low"};
    high.element = Element::Inherit{"r", "b", "y", "g", "w", "k"};
    // The repeated "zk/a" must appear once in the collected keys.
    high.enemy_action101 = {"zk/a", "zk/b", "zk/a"};
    high.enemy_action110 = {"zk/z"};
    zako::GeneralZakoValues blue{};
    blue.element = Element::Blue{"b"};
    blue.enemy_action105 = {"zb/x"};
    assets->put<zako::GeneralZakoTable>(
        keyed({{"z", keyed({{"10", rowNode(low)}, {"20", rowNode(high)}, {"30", rowNode(low)}})},
               {"blue", keyed({{"99", rowNode(blue)}})}}));

    // Boss "b" has a fixed element, while "h2" inherits, so the two show both ways of finding an
    // element when they serve as heads. The key 99 lies above the levels at which these tests list
    // a boss.
    boss::GeneralBossValues b{}, head{};
    b.element = BossElement::Blue{"b", "b"};
    b.enemy_action01 = {"gb/01"};
    b.enemy_action50 = {"gb/50"};
    head.element = inheritBoss();
    head.enemy_action02 = {"h2/02"};
    assets->put<boss::GeneralBossTable>(keyed({{"b", keyed({{"99", rowNode(b)}})},
                                               {"h2", keyed({{"99", rowNode(head)}})},
                                               {"all", keyed({{"99", rowNode([] {
                                                                 // The lambda is called on the spot, so that the
                                                                 // element can be set on a generated row inside the
                                                                 // initialiser.
                                                                 auto r = namedLists<boss::GeneralBossValues>("all");
                                                                 r.element = BossElement::Green{"g", "g"};
                                                                 return r;
                                                               }())}})}}));

    auto orochi = namedLists<boss::OrochiValues>("or");
    orochi.element = BossElement::White{"w", "w"};
    // This replaces the made-up program name that namedLists put in the column with ids that exist
    // in the general boss table.
    orochi.head_ids = {"b", "h2"};
    auto lone = orochi;
    lone.head_ids = {};
    assets->put<boss::OrochiTable>(
        keyed({{"o", keyed({{"99", rowNode(orochi)}})}, {"lone", keyed({{"99", rowNode(lone)}})}}));
    auto kraken = namedLists<boss::KrakenValues>("kr");
    kraken.element = BossElement::Black{"k", "k"};
    assets->put<boss::KrakenTable>(keyed({{"k", keyed({{"99", rowNode(kraken)}})}}));
    auto conductor = namedLists<boss::ConductorValues>("co");
    conductor.element = BossElement::Red{"r", "r"};
    assets->put<boss::ConductorTable>(keyed({{"c", keyed({{"99", rowNode(conductor)}})}}));
    auto ceo = namedLists<boss::TouyakirenCeoValues>("ceo");
    ceo.element = BossElement::Yellow{"y", "y"};
    assets->put<boss::TouyakirenCeoTable>(keyed({{"t", keyed({{"99", rowNode(ceo)}})}}));
    auto sphere = namedLists<boss::WaterSphereValues>("ws");
    sphere.element = inheritBoss();
    // The third id repeats the first, to check that a micronucleus met twice adds no second set of
    // keys.
    sphere.phase3_micronucleus1_id = "m1";
    sphere.phase3_micronucleus2_id = "m2";
    sphere.phase3_micronucleus3_id = "m1";
    sphere.phase3_micronucleus4_id = "m4";
    assets->put<boss::WaterSphereTable>(keyed({{"s", keyed({{"99", rowNode(sphere)}})}}));
    // Micronucleus rows are keyed by id alone, without the level layer of the boss tables, and
    // carry no element here; they are listed under the sphere's.
    assets->put<boss::WaterSphereMicronucleusTable>(
        keyed({{"m1", rowNode(namedLists<boss::WaterSphereMicronucleusValues>("m1"))},
               {"m2", rowNode(namedLists<boss::WaterSphereMicronucleusValues>("m2"))},
               {"m4", rowNode(namedLists<boss::WaterSphereMicronucleusValues>("m4"))}}));

    using namespace vavuzav::common::data::item;
    // "ox" yields an executable item, which has a program, and "oo" an obtainable one, which adds
    // no program key. The coin therefore needs no row in the executable table.
    assets->put<InstantItemOddsTable>(
        keyed({{"ox", rowNode(InstantItemOddsValues{30, 0.25, {InstantItemKind::Executable{"bomb"}}})},
               {"oo", rowNode(InstantItemOddsValues{10, 0.5, {InstantItemKind::Obtainable{"coin"}}})}}));
    assets->put<ExecutableInstantItemTable>(
        keyed({{"bomb", rowNode(ExecutableInstantItemValues{"item/bomb", "anim/bomb"})}}));
  }

  // The builder after listing a zone.
  vztest::RecordingBuilder list(const zone::ZoneValues& row, lang::Int level, lang::Int element,
                                std::vector<zone::ZoneActionValues> actions = {}) const {
    vztest::RecordingBuilder builder;
    // The quest level chooses the enemy rows, and the quest element is what inheriting enemies and
    // items work from. Everything listed goes into the builder, which is returned so that a test
    // can look at both its lines and its programs.
    zone::ZoneSourceValues{row, level, ElementKind{element}, std::move(actions)}.leadingResolvePathCollection(builder,
                                                                                                              *assets);
    return builder;
  }
};

zone::ZakoEmitterSlot zakoSlot(std::string id) { return zone::ZakoEmitterSlot{std::move(id), lang::None}; }
lang::Option<boss::BossKind> bossSlot(boss::BossKind kind) { return lang::Some(std::move(kind)); }
// The trigger is the same for each action; these tests vary the kind.
zone::ZoneActionValues act(zone::ZoneActionKind kind) {
  return zone::ZoneActionValues{zone::ZoneActionTriggerKind::Start{{}}, std::move(kind)};
}

TEST(ZonePrograms, AZoneListsItsEnemiesItemsBossesAndActionsInWalkingOrder) {
  const Fixture f;
  zone::ZoneValues row{};
  row.zako01 = lang::Some(zakoSlot("z"));
  row.zako05 = lang::Some(zakoSlot("blue"));
  // The repeated "z" in a later slot must not add its programs again or move them.
  row.zako10 = lang::Some(zakoSlot("z"));
  row.instant_item_odds_zako_and_funnel = lang::Some(std::string("ox"));
  row.instant_item_odds_breakable_block = lang::Some(std::string("oo"));
  row.boss1 = bossSlot(boss::BossKind::GeneralBoss{"b"});
  // The Orochi's first head is "b", which boss1 has already listed. That is why just "h2/02:3"
  // follows the Orochi's own lists in the expected keys.
  row.boss2 = bossSlot(boss::BossKind::Orochi{"o"});
  row.boss3 = bossSlot(boss::BossKind::Kraken{"k"});
  using Action = zone::ZoneActionKind;
  const auto b = f.list(row, 15, 0,
                        {act(Action::HintTap{}), act(Action::Replay{{"replay/r1"}}), act(Action::RequestSkill{}),
                         act(Action::Scenario{{"/scenario/s1"}}), act(Action::EnableSkill{}),
                         act(Action::CompleteZoneObjective{}), act(Action::Scenario{{"/scenario/s2"}})});
  // Level 15 takes the level-20 row; an inheriting small enemy in a red
  // quest is green (3), the blue one blue (1) whatever the quest; the item
  // takes the quest's own element; the Orochi's heads follow its six lists,
  // each with its own element.
  EXPECT_EQ(b.programs.toArray(), concat({{"zk/a:3", "zk/b:3", "zk/z:3", "zb/x:1", "item/bomb:0", "gb/01:1", "gb/50:1"},
                                          listKeys<boss::OrochiValues>("or", 4),
                                          {"h2/02:3"},
                                          listKeys<boss::KrakenValues>("kr", 5)}));
  // Each Scenario action lists its command table's entry, by the class's name.
  const Strings tail(b.lines.end() - 7, b.lines.end());
  EXPECT_EQ(tail, (Strings{"replay replay/r1", "ball replay/r1",
                           "layout battle/tutorial/skill_instruction/tutorial_flick_finger_motion_deg330",
                           "layout battle/tutorial/slider/tutorial_flick_slider",
                           "master /scenario/s1 vavuzav.master.generated.ScenarioCommandTable",
                           "layout battle/tutorial/skill_instruction/tutorial_skillgauge_overlay_spot",
                           "master /scenario/s2 vavuzav.master.generated.ScenarioCommandTable"}));
  // Listing the same zone again adds no new key.
  auto again = b;
  // The copy already holds the keys, and listing into it must leave both their number and their
  // order unchanged. The actions are left out because programs alone are compared.
  zone::ZoneSourceValues{row, 15, ElementKind{0}, {}}.leadingResolvePathCollection(again, *f.assets);
  EXPECT_EQ(again.programs.toArray(), b.programs.toArray());
}

TEST(ZonePrograms, EachBossKindWalksItsListsInColumnOrder) {
  const Fixture f;
  // The boss goes into the second slot with the first left empty, so the walk must pass over empty
  // slots. Level 1 finds the row stored under 99.
  auto only = [&](boss::BossKind kind, lang::Int element) {
    zone::ZoneValues row{};
    row.boss2 = bossSlot(std::move(kind));
    return f.list(row, 1, element).programs.toArray();
  };
  using Sphere = boss::WaterSphereValues;
  using Micro = boss::WaterSphereMicronucleusValues;
  EXPECT_EQ(only(boss::BossKind::GeneralBoss{"all"}, 0), listKeys<boss::GeneralBossValues>("all", 3));
  EXPECT_EQ(only(boss::BossKind::Kraken{"k"}, 0), listKeys<boss::KrakenValues>("kr", 5));
  EXPECT_EQ(only(boss::BossKind::Conductor{"c"}, 0), listKeys<boss::ConductorValues>("co", 0));
  EXPECT_EQ(only(boss::BossKind::TouyakirenCeo{"t"}, 0), listKeys<boss::TouyakirenCeoValues>("ceo", 2));
  // Without heads the Orochi lists its own columns and nothing from the general boss table.
  EXPECT_EQ(only(boss::BossKind::Orochi{"lone"}, 0), listKeys<boss::OrochiValues>("or", 4));
  // Phases 1 to 3, the four micronuclei (the third repeats the first),
  // phase 4; all under the sphere's element (inherit: 4 -> 5).
  EXPECT_EQ(only(boss::BossKind::WaterSphere{"s"}, 4),
            concat({listKeys<Sphere>("ws", 5, {}, "phase4_enemy_action_funnel0"), listKeys<Micro>("m1", 5),
                    listKeys<Micro>("m2", 5), listKeys<Micro>("m4", 5),
                    listKeys<Sphere>("ws", 5, "phase4_enemy_action_funnel0")}));
  // listKeys reads the same column list that the rows define, so a lost column would vanish from
  // both sides of the comparisons above. These fixed counts catch that.
  EXPECT_EQ(listKeys<boss::TouyakirenCeoValues>("ceo", 2).size(), 53u);
  EXPECT_EQ(listKeys<Sphere>("ws", 5).size(), 66u);
  // target4 stands before target3 among these columns, so the walk has to follow the declared
  // order and not a sorted or numbered one.
  const Strings phase2 = listKeys<Sphere>("ws", 0, "phase2_enemy_action_gravity1", "phase4_enemy_action_funnel0");
  EXPECT_EQ(phase2[6], "ws/phase2_enemy_action_target4:0");
  EXPECT_EQ(phase2[8], "ws/phase2_enemy_action_target3:0");
}

TEST(ZonePrograms, AnEmptyZoneListsNothingAndAFailureKeepsWhatWasListed) {
  const Fixture f;
  // Empty slots are no error, and a zone adds no lines of its own.
  EXPECT_TRUE(f.list(zone::ZoneValues{}, 1, 0).lines.empty());

  // These two kinds are refused when they stand in a zone's boss slot, each with its own text.
  const std::pair<boss::BossKind, const char*> refused[] = {
      {boss::BossKind::WaterSphereCrystal{1}, "0f28dd98-482c-4559-aecc-c1a4607b398c"},
      {boss::BossKind::WaterSphereMicronucleus{2}, "ea3eec48-937c-44db-9c58-d72deddb43cd"}};
  for (const auto& [kind, text] : refused) {
    zone::ZoneValues row{};
    row.zako02 = lang::Some(zakoSlot("blue"));
    row.instant_item_odds_breakable_decoration = lang::Some(std::string("ox"));
    row.boss1 = bossSlot(boss::BossKind::GeneralBoss{"b"});
    row.boss2 = bossSlot(kind);
    // This boss and the action below come after the refused one in walking order, so neither may
    // leave a trace.
    row.boss3 = bossSlot(boss::BossKind::Kraken{"k"});
    // The builder lives outside the lambda, so what was listed before the raise can still be
    // examined.
    vztest::RecordingBuilder b;
    const zone::ZoneSourceValues zone{row, 1, ElementKind{2}, {act(zone::ZoneActionKind::EnableSkill{})}};
    const auto e = vztest::raised<lang::TextError>([&] { zone.leadingResolvePathCollection(b, *f.assets); });
    ASSERT_TRUE(e);
    EXPECT_STREQ(e->what(), text);
    // The blue enemy keeps its own element 1 although the quest's is 2; the item takes the 2.
    EXPECT_EQ(b.programs.toArray(), (Strings{"zb/x:1", "item/bomb:2", "gb/01:1", "gb/50:1"}));
    // One line for each of the four programs.
    EXPECT_EQ(b.lines.size(), 4u);  // neither the Kraken nor the action
  }

  // The failures differ in where the walk breaks: the level lookup, then a missing row in the
  // small enemy, odds and boss tables. The highest key of "z" is 30, so level 31 has no key at or
  // above it.
  const struct {
    const char* what;
    zone::ZoneValues row;
    lang::Int level;
    std::string message;
  } failures[] = {
      {"a level above every key",
       [] {
         zone::ZoneValues r{};
         r.zako01 = lang::Some(zakoSlot("z"));
         return r;
       }(),
       31, "値 31 に対応するキーが見つかりません"},
      {"a missing zako",
       [] {
         zone::ZoneValues r{};
         r.zako01 = lang::Some(zakoSlot("none"));
         return r;
       }(),
       1, "[ClientError]:8601"},
      {"a missing odds row",
       [] {
         zone::ZoneValues r{};
         r.instant_item_odds_breakable_block = lang::Some(std::string("none"));
         return r;
       }(),
       1, "[ClientError]:8601"},
      {"a missing boss",
       [] {
         zone::ZoneValues r{};
         r.boss1 = bossSlot(boss::BossKind::Conductor{"x"});
         return r;
       }(),
       1, "[ClientError]:8601"},
  };
  for (const auto& c : failures) {
    // The exceptions are caught by their common base, because the level failure and the missing
    // rows are told apart by a part of their text and not by type.
    try {
      f.list(c.row, c.level, 0);
      // Reached when the listing raised nothing, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.what;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
