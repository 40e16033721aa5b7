// A zone built from its row: emitters, item odds, bosses, the boss group
// name and the asset listing.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/boss/BossTables.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyCurveTables.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"
#include "vavuzav/common/data/battle/zone/ZoneSource.hpp"
#include "vavuzav/common/data/battle/zone/support/ZoneTables.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/common/data/story/ScenarioCommandTable.hpp"
#include "vavuzav/common/data/story/StoryTables.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"

namespace {

using namespace vavuzav::common::data::battle;
using vavuzav::common::data::general::ElementKind;
using vztest::keyed;
using vztest::rowNode;
using vztest::zoneTables;

// The zone row; without bosses and dash panels when asked, with a first
// boss slot when given.
zone::ZoneValues zoneRow(bool bosses = true, bool dashPanels = true,
                         const lang::Option<boss::BossKind>& boss1 = lang::None) {
  // Starts from an empty row and fills only the slots these tests read. Slots left unset, such as
  // the breakable block's item odds, stay None, so a test can tell an absent slot from a filled
  // one.
  zone::ZoneValues v;
  v.boss1 = boss1;
  // The third of the numbered slots, so the built zone holds it at index 2.
  v.zako03 = lang::Some(zone::ZakoEmitterSlot{"z", lang::Some(lang::Int{120})});
  v.instant_item_odds_zako_and_funnel = lang::Some(std::string("ox"));
  v.instant_item_odds_breakable_decoration = lang::Some(std::string("oo"));
  if (bosses) {
    // The ids "b" and "k" must have rows in zoneTables(), since building the zone reads its bosses
    // from there. Slot 1 stays empty unless a caller gives one, which makes slot 2 the first boss
    // present.
    v.boss2 = lang::Some(boss::BossKind(boss::BossKind::GeneralBoss{"b"}));
    v.boss3 = lang::Some(boss::BossKind(boss::BossKind::Kraken{"k"}));
  }
  v.outhole_animation_path = "outhole";
  v.rotation_panel_animation = lang::Some(std::string("rotation"));
  // Leaving the directory out does not stop the zone from being built. It makes
  // resolvePathCollection fail later, so a test that lists assets without caring about dash panels
  // must keep it.
  if (dashPanels) v.dash_panel_directory = lang::Some(std::string("dash/"));
  v.objective = zone::ZoneObjective::BossClear{};
  return v;
}

// Builds the zone with one fixed set of numbers, so that the expected values below can be worked
// out by hand. Of the corrections, 3 goes to the small enemies' hp, 2 to a boss itself and 0.5 to
// its descendants. The action list is empty; a test that needs actions builds its own ZoneSource.
zone::ZoneSource build(const zone::ZoneValues& row, std::shared_ptr<vztest::EnemyAssets> assets) {
  zone::ZoneSourceValues values{row, 14, ElementKind{1}, {}};
  return zone::ZoneSource(2, values, zone::ZoneHpCorrections{3, 2, 0.5}, 14, 100, ElementKind{1}, false, assets);
}

// Reads the built fields directly, without listing any assets. The numbers depend on the rows in
// zoneTables() as well as on the arguments in build(), so a change to either moves them.
TEST(ZoneSource, BuildsEmittersOddsAndBossesInSlotOrder) {
  const auto z = build(zoneRow(), zoneTables());
  // Emitters keep their slot position: the array has a place for each of the ten slots, and only
  // the one filled from zako03 is set.
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(z.zakoEmitters[i].isSome(), i == 2) << i;
  const auto& emitter = z.zakoEmitters[2].get();
  EXPECT_EQ(emitter.interval, lang::Some(lang::Int{120}));
  EXPECT_EQ(emitter.zakoSource->hp, 375 * 3);  // the zako correction is the small enemy's own
  ASSERT_TRUE(z.instantItemOddsZakoAndFunnel.isSome());
  EXPECT_TRUE(z.instantItemOddsBreakableBlock.isNone());
  const auto& odds = z.instantItemOddsZakoAndFunnel.get();
  EXPECT_EQ(odds.drawingInterval, 30);
  EXPECT_EQ(odds.oddsDropOrNot, 0.25);
  // The item must be the executable kind, because "ox" points at "bomb" in the odds table; an
  // obtainable item has no attack point to check.
  const auto& bomb = *odds.item.as<vavuzav::common::data::item::InstantItem::Executable>().value;
  EXPECT_EQ(bomb.attackPoint, 8900);  // 1000 * 17.8 (the curve at 14) * 0.5
  EXPECT_EQ(bomb.slv, 1);
  // Bosses are packed, unlike emitters: slot 1 is empty, so slot 2 comes out at index 0 and slot 3
  // at index 1. An index into this list is therefore not a slot number.
  ASSERT_EQ(z.bosses.size(), 2u);
  const auto& general = *z.bosses[0].as<boss::BossSourceKind::GeneralBoss>().value;
  EXPECT_EQ(general.hpCorrectionValueSelf, 2);
  EXPECT_EQ(general.hpCorrectionValueDescendant, 0.5);
  // The boss reads the same level row as the small enemy, whose base is 375, but takes the boss
  // correction: 375 * 2 = 750, where the small enemy has 375 * 3 = 1125.
  EXPECT_EQ(general.hp, 750);
  const auto& kraken = *z.bosses[1].as<boss::BossSourceKind::Kraken>().value;
  EXPECT_EQ(kraken.hpCorrectionValueSelf, 2);
  EXPECT_EQ(kraken.hpCorrectionValueDescendant, 0.5);
  // The first boss names the group: an inheriting boss in a blue quest is red.
  EXPECT_EQ(z.get_bossGroupName(), lang::Some(std::string("Aka")));
}

TEST(ZoneSource, ListsEmittersOddsOutholeGroupBossesDashAndRotation) {
  const auto z = build(zoneRow(), zoneTables());
  vztest::RecordingBuilder b;
  z.resolvePathCollection(b);
  // The whole list is compared, so order and repeats count. Emitters come first, then the item
  // odds, the outhole, the group name, the bosses, the dash panels and the rotation panel. The
  // Kraken adds no line of its own. The dash panels are eight directions in steps of 45 degrees
  // followed by the smart one.
  EXPECT_EQ(b.lines, (std::vector<std::string>{
                         "timeline",
                         "layout zako_shadow",
                         "layout zako_fore",  // emitter 3
                         "layout anim/bomb",
                         "program prog/bomb:1",  // executable odds
                         "layout anim/coin",     // obtainable odds
                         "layout outhole",
                         "texture BossGroupName(Aka)",
                         "timeline",
                         "layout boss_shadow",
                         "layout br",
                         "texture BossHumanReadable(Aka)",
                         "layout dash//fixed_0",
                         "layout dash//fixed_45",
                         "layout dash//fixed_90",
                         "layout dash//fixed_135",
                         "layout dash//fixed_180",
                         "layout dash//fixed_225",
                         "layout dash//fixed_270",
                         "layout dash//fixed_315",
                         "layout dash//smart",
                         "layout rotation",
                     }));
}

// The zone's Scenario actions, in list order, each booking its scenario's
// own assets (sounds, the tap icon, the story layouts, images, music); the
// other actions book nothing here. The scenario's table is the leading
// phase's entry.
TEST(ZoneSource, EachScenarioActionBooksItsScenariosAssets) {
  namespace st = vavuzav::common::data::story;
  using Action = zone::ZoneActionKind;
  // A second set of assets that serves only to build the story tables; they are then copied into
  // the zone's own assets, which are what the zone reads.
  vztest::TutorialAssets story;
  // The character table has no rows, but it has to exist for it to be copied below.
  story.put<st::StoryCharacterTable>({"id"}, std::vector<std::pair<vztest::Keyed, st::StoryCharacterValues>>{});
  story.putScenario("/scenario/a", {st::ScenarioCommandKind::Bgm{{"bgm/a"}}});
  story.putScenario("/scenario/b", {st::ScenarioCommandKind::Background{{lang::Some(std::string("bg/b"))}}});
  const auto assets = zoneTables();
  const auto characters = vavuzav::master::runtime::MasterTableClass::of<st::StoryCharacterTable>();
  // Tables are stored under their class name, so the copy has to use the same name as its key.
  assets->tables[std::string(characters.name)] = story.getMasterTable(characters);
  for (const char* path : {"/scenario/a", "/scenario/b"}) assets->scenarios[path] = story.scenarios.at(path);

  // Each action gets the same Start trigger, so only the kind of action differs between the
  // entries.
  const auto act = [](Action kind) { return zone::ZoneActionValues{zone::ZoneActionTriggerKind::Start{{}}, std::move(kind)}; };
  // Bosses are left out to shorten the list, but the dash panel directory stays, because without
  // it the listing would fail before it reached the actions. EnableSkill stands between the two
  // scenarios to show that it adds no line.
  zone::ZoneSourceValues values{zoneRow(false), 14, ElementKind{1},
                                {act(Action::Scenario{{"/scenario/a"}}), act(Action::EnableSkill{}),
                                 act(Action::Scenario{{"/scenario/b"}})}};
  const zone::ZoneSource z(2, values, zone::ZoneHpCorrections{3, 2, 0.5}, 14, 100, ElementKind{1}, false, assets);
  vztest::RecordingBuilder b;
  z.resolvePathCollection(b);
  // The four lines that each scenario books before its own asset. They are not merged between
  // scenarios: two scenarios give 4 + 1 + 4 + 1 = 10 lines.
  const std::vector<std::string> common{"book sounds 10", "layout scene/general/animation/tap_icon",
                                        "ui scene/story_quest/story_quest", "ui scene/story_quest/character_motion"};
  std::vector<std::string> expected = common;
  expected.push_back("bgm bgm/a");
  expected.insert(expected.end(), common.begin(), common.end());
  expected.push_back("image bg/b");
  // Has to stop the test here when the list is too short, because stepping back from the end by
  // more than its length would be undefined behaviour.
  ASSERT_GE(b.lines.size(), expected.size());
  // Only the tail is compared. The scenarios come after the zone's own assets, whose order has a
  // test of its own.
  EXPECT_EQ(std::vector<std::string>(b.lines.end() - static_cast<std::ptrdiff_t>(expected.size()), b.lines.end()),
            expected);

  // A scenario whose table the leading phase did not load fails as the
  // container does.
  zone::ZoneSourceValues missing{zoneRow(false), 14, ElementKind{1}, {act(Action::Scenario{{"/scenario/c"}})}};
  // Building with an unknown scenario path works; the table is not looked for until the assets are
  // listed. That is why only the call below is expected to throw.
  const zone::ZoneSource unloaded(2, missing, zone::ZoneHpCorrections{3, 2, 0.5}, 14, 100, ElementKind{1}, false,
                                  assets);
  vztest::RecordingBuilder none;
  EXPECT_ANY_THROW(unloaded.resolvePathCollection(none));

  // The leading phase's entry makes the scenario table.
  const auto entry = zone::ZoneSourceValues::scenarioTable({"/scenario/a"});
  EXPECT_EQ(entry.filePaths, std::vector<std::string>{"/scenario/a"});
  // The entry carries a class, not a table, so the test creates one from it and checks the type by
  // name.
  EXPECT_EQ(entry.clazz.create(nullptr)->typeName(), "vavuzav.master.generated.ScenarioCommandTable");
}

TEST(ZoneSource, NoBossNoDashPanelAndRefusedBossSlots) {
  // Without bosses there is no group name either, so the name is None rather than an empty text.
  const auto z = build(zoneRow(false, false), zoneTables());
  EXPECT_TRUE(z.bosses.empty());
  EXPECT_TRUE(z.get_bossGroupName().isNone());
  vztest::RecordingBuilder b;
  // The missing directory is reported by the listing, not by the constructor, which has already
  // succeeded above.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { z.resolvePathCollection(b); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 0);
  EXPECT_EQ(e->messageText(), "INTERNAL ERROR @ 6213586c-4903-4a70-b00e-10ef2f63721f");
  EXPECT_EQ(b.lines.back(), "layout outhole");  // what came before stays booked; no group name texture

  // Two kinds that a zone's boss slot does not accept, each with its own error text, so that a
  // failure tells which kind was met.
  const std::pair<boss::BossKind, const char*> refused[] = {
      {boss::BossKind::WaterSphereCrystal{1}, "7d8493e0-6355-4e56-97e5-f79d6f067836"},
      {boss::BossKind::WaterSphereMicronucleus{2}, "8cfad63e-0862-44dc-a45f-8dc65b31d4e8"}};
  for (const auto& [kind, text] : refused) {
    // The error comes from the constructor, so build() itself has to run inside the lambda. Slots
    // 2 and 3 hold valid bosses, which leaves the first slot as the only cause.
    const auto err =
        vztest::raised<lang::TextError>([&] { build(zoneRow(true, true, lang::Some(kind)), zoneTables()); });
    ASSERT_TRUE(err);
    EXPECT_STREQ(err->what(), text);
  }
}

}  // namespace
