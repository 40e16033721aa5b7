// What the battle definition of a quest books and places: the leading and
// following asset walks of a floor, the common gimmicks' variants, the
// terrain placements and root zone indexes, and the assist character:
// which row brings it, what the battle runtime's factory is asked, and
// what the two asset walks book of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lang/TextError.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/asset/BattleBgmGroupTable.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTmxSourceKind.hpp"
#include "vavuzav/common/data/battle/yakumono/directInstantItem/DirectInstantItemSource.hpp"
#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleNormalResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/battle/PhaseQuestRewardTable.hpp"
#include "vavuzav/common/data/quest/battle/assist/AssistCharacterFactory.hpp"
#include "vavuzav/common/data/quest/battle/assist/SummonsMultiball.hpp"
#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/quest/support/ScoreRewardFixture.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/common/data/quest/battle/support/BattleDefinition.hpp"

namespace battleQuestLogicImplTest {

namespace {

// Walks floor 0 of a normal battle with two zones and floor 2 of a tower with one. The recording
// builder keeps each booking as a line in order, and the terrain paths apart in terrain_, so the
// lines show how often a terrain was booked and terrain_ shows which ones.
TEST_F(Definition, LeadingAssetsOfAFloor) {
  // Only the tiled foreground can be set; the other foreground columns stay empty and must book
  // nothing. The row for main has it and the row for one does not, which is why "layout one/tiled"
  // is missing from the second list.
  const auto fieldRow = [](const std::string& name, bool foreground) {
    FieldValues f;
    f.background_animation = name + "/bg";
    if (foreground) f.foreground_tiled_animation = lang::Some(name + "/tiled");
    f.fever_gauge_animation = name + "/fever";
    f.gate_animation = name + "/gate";
    f.transit_pod_animation = name + "/pod";
    return f;
  };
  vztest::putTable<battle::FieldTable>(
      *assets,
      vztest::csvSource<FieldValues>(
          {"#field", "background_animation", "fever_gauge_animation", "foreground_added_animation",
           "foreground_animation", "foreground_fixed_animation", "foreground_multiply_animation",
           "foreground_overlay_animation", "foreground_tiled_animation", "gate_animation", "transit_pod_animation"},
          {{{"field_main"}, fieldRow("main", true)}, {{"field_1"}, fieldRow("one", false)}}));
  using vavuzav::common::data::battle::zone::ZoneObjective;
  // The number of objectives is the number of zones. Two for zone_main call for a gate and a pod,
  // while the single one of zone_1 calls for neither, although field_1 names both animations.
  putZones(*assets, {{"zone_main", {ZoneObjective::BossClear{}, ZoneObjective::BossClear{}}},
                     {"zone_1", {ZoneObjective::BossClear{}}}});
  // This action on zone_1 is what brings the skill gauge overlay layout, the zone asset expected
  // at the head of the tower floor's list.
  vztest::putTable<zone::ZoneActionTable>(
      *assets,
      vztest::csvSource<zone::ZoneActionValues>({"#zone", "#index", "trigger", "action"},
                                                {{{"zone_1", "0"}, actionRow(zone::ZoneActionKind::EnableSkill{})}}));

  // Two zones: the gate and the transit pod between them.
  vztest::RecordingBuilder twoZones;
  // The floor argument counts from 0. The field's own layouts come first, then the two common
  // transit pod effects, and the terrain last.
  make(Kind::Normal{row}).leadingResolvePathCollection(player, twoZones, 0);
  EXPECT_EQ(twoZones.lines,
            (std::vector<std::string>{"layout main/bg", "layout main/tiled", "layout main/fever", "layout main/gate",
                                      "layout main/pod", "layout battle/common/layer0/transit_pod_open",
                                      "layout battle/common/layer0/transit_pod_absorb", "terrain"}));
  EXPECT_EQ(twoZones.terrain_.toArray(), std::vector<std::string>{"tmx_main"});

  // The third tower floor: its one zone's assets first, no gate, and the
  // terrains of floors 0 to 2, floor 0's (also floor 2's) once.
  vztest::RecordingBuilder third;
  make(Kind::Tower{row}).leadingResolvePathCollection(player, third, 2);
  EXPECT_EQ(third.lines,
            (std::vector<std::string>{"layout battle/tutorial/skill_instruction/tutorial_skillgauge_overlay_spot",
                                      "layout one/bg", "layout one/fever", "terrain", "terrain", "terrain"}));
  // Three terrain bookings leave two paths: floors 0 and 2 both use tmx_1, and the collection
  // keeps a path once, in the order of its first booking.
  EXPECT_EQ(third.terrain_.toArray(), (std::vector<std::string>{"tmx_1", "tmx_2"}));
}

// The three calls share one builder, so the expected list also fixes the order within each
// gimmick: the sound first, then the layouts. The wall books eight angles in steps of 45, the dash
// panel has a sound and no layout, and the bumper books both sizes.
TEST_F(Definition, CommonGimmicksBookEveryVariant) {
  vztest::RecordingBuilder b;
  BattleQuestLogicImpl::resolvePathCollectionForOneWayWall(b);
  BattleQuestLogicImpl::resolvePathCollectionForDashPanel(b);
  BattleQuestLogicImpl::resolvePathCollectionForBumper(b);
  // The angle appears twice in each path, once in the folder and once in the file name, so the
  // prefix ends just before the first of them.
  const std::string wall = "layout battle/field_object/common/yakumono/one_way_wall/one_way_wall_fixed_";
  EXPECT_EQ(b.lines,
            (std::vector<std::string>{"sound sound_effect/yakumono/se_one_way_wall", wall + "0/one_way_wall_fixed_0",
                                      wall + "45/one_way_wall_fixed_45", wall + "90/one_way_wall_fixed_90",
                                      wall + "135/one_way_wall_fixed_135", wall + "180/one_way_wall_fixed_180",
                                      wall + "225/one_way_wall_fixed_225", wall + "270/one_way_wall_fixed_270",
                                      wall + "315/one_way_wall_fixed_315", "sound sound_effect/yakumono/se_dash_panel",
                                      "sound sound_effect/yakumono/se_bumper",
                                      "layout battle/field_object/common/yakumono/bumper/bumper_big/bumper_big",
                                      "layout battle/field_object/common/yakumono/bumper/bumper_small/bumper_small"}));
}


// places as (kind, object type).
std::shared_ptr<const vavuzav::registry::ValueTree> terrainOf(
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>& groups) {
  // Starts with a tile layer that is not an object group. A reader that counted or numbered all
  // layers would see one zone too many, so the tests below also cover skipping it.
  std::string json = R"({"layers":[{"type":"tilelayer","name":"walls"})";
  // Each group becomes an object layer named by its zone number, and a number may come twice.
  // Names and types are pasted in without escaping, so they must not contain quotes or
  // backslashes.
  for (const auto& [name, gimmicks] : groups) {
    json += R"(,{"type":"objectgroup","name":")" + name + R"(","objects":[)";
    // The comma goes before every object but the first, so an empty group gives an empty array and
    // still valid JSON.
    for (std::size_t i = 0; i < gimmicks.size(); ++i) {
      json += (i == 0 ? "" : ",") + std::string(R"({"name":")") + gimmicks[i].first + R"(","type":")" +
              gimmicks[i].second + R"("})";
    }
    json += "]}";
  }
  // The added text closes the layer array and the root object, which the loops above leave open.
  return std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::parseJson(json + "]}"));
}

TEST_F(Definition, TerrainPlacementsAndRootZoneIndexes) {
  using Gimmick = vavuzav::common::data::battle::yakumono::YakumonoTmxSourceKind;
  // Floor 0 (and 2) on tmx_1: two groups, the second named twice; floor 1
  // on tmx_2: three groups.
  assets->terrains["tmx_1"] =
      terrainOf({{"0", {{"Bumper", "big_always"}}}, {"1", {{"Slingshot", "left_always"}}}, {"1", {}}});
  // Three zones here against two on tmx_1, so the root indexes of floors 1 and 2 cannot come out
  // right if the terrains are mixed up.
  assets->terrains["tmx_2"] = terrainOf({{"0", {}}, {"1", {}}, {"2", {{"Block", "rock_fore"}}}});
  const auto tower = make(Kind::Tower{row});
  const auto gimmicks = tower.getYakumonoTmxSources(0);
  // Three group layers give two entries, as the layers named 1 share a key.
  ASSERT_EQ(gimmicks.size(), 2u);
  EXPECT_EQ(gimmicks.at(0), (std::vector<Gimmick>{Gimmick::Bumper{"big_always", {}}}));
  // The later group of a number replaces the earlier one.
  EXPECT_TRUE(gimmicks.at(1).empty());
  const auto zones = tower.getZoneTmxSources(1);
  ASSERT_EQ(zones.size(), 3u);
  // Zone 2 holds the one Block of tmx_2. The entry belongs to the group's number, and zones 0 and
  // 1 are present although they hold nothing.
  EXPECT_EQ(zones.at(2).objectCount, 1);
  // A floor's root index is the sum of the zones of the floors before it: 2 for floor 1, then 2 +
  // 3 = 5 for floor 2. The repeated group of tmx_1 counts once; counting layers would give 3 and
  // 6.
  EXPECT_EQ(tower.getRootZoneIndex(1), 2);
  EXPECT_EQ(tower.getRootZoneIndex(2), 5);

  // Floor 0 starts at 0 without reading a terrain; a terrain not loaded
  // fails the others.
  const auto normal = make(Kind::Normal{row});
  // Nothing precedes floor 0, so its index is known even though this battle's terrain is not
  // loaded. The two calls after it do need that terrain and throw.
  EXPECT_EQ(normal.getRootZoneIndex(0), 0);
  EXPECT_THROW(normal.getYakumonoTmxSources(0), lang::TextError);
  EXPECT_THROW(normal.getZoneTmxSources(0), lang::TextError);
}

// Walks the third tower floor, whose music is bgm_3 and whose terrain is tmx_1, and checks music,
// then gimmicks zone by zone, then thumbnails. The second half covers the action programs, which
// are walked only after all of these are booked.
TEST_F(Definition, FollowingAssetsOfAFloor) {
  using vavuzav::common::data::battle::asset::BattleBgmCustomPaths;
  using vavuzav::common::data::battle::asset::BattleBgmGroupKind;
  using vavuzav::common::data::battle::asset::BattleBgmGroupValues;
  // Fills only the first of the three path lists and leaves the others None, so each group books
  // exactly one track and the name tells which floor it came from.
  const auto music = [](const std::string& name) {
    BattleBgmGroupValues v;
    v.kind = BattleBgmGroupKind::Custom{BattleBgmCustomPaths{lang::Some(std::vector<std::string>{"bgm/" + name}),
                                                             lang::None, lang::None}};
    return v;
  };
  vztest::putTable<vavuzav::common::data::battle::asset::BattleBgmGroupTable>(
      *assets,
      vztest::csvSource<BattleBgmGroupValues>(
          {"#group", "kind"}, {{{"bgm_1"}, music("one")}, {{"bgm_2"}, music("two")}, {{"bgm_3"}, music("three")}}));
  using vavuzav::common::data::battle::zone::ZoneObjective;
  putZones(*assets,
           {{"zone_1", {ZoneObjective::BossClear{}, ZoneObjective::BossClear{}}}, {"zone_2", {ZoneObjective::BossClear{}}}},
           lang::Some(std::string("battle/zone/dash")));
  // The bumper is placed twice on purpose. Each placement books the sound and both sizes, whatever
  // its own size, and the walk does not drop repeats: the three bumper lines appear two times in
  // the expected list. For the decoration, Leaf@tree_back gives the folder leaf and the layout
  // tree, so the part before the sign is lowercased and the ending _back is left off.
  assets->terrains["tmx_1"] = terrainOf({{"0",
                                          {{"Bumper", "big_always"},
                                           {"DashPanelSerial", "0_45_always"},
                                           {"Bumper", "small_always"},
                                           {"Decoration", "Leaf@tree_back"}}},
                                         {"1", {{"WarpHole", "w_usual"}, {"DashPanelFixed", "90_always"}}}});
  // What the walk books of the music, the gimmicks and the images; the
  // zones' own assets come between.
  const auto ours = [](const vztest::RecordingBuilder& b) {
    std::vector<std::string> got;
    for (const std::string& line : b.lines) {
      for (const char* prefix : {"bgm ", "image ", "sound sound_effect/yakumono/", "layout battle/field_object/"}) {
        if (line.rfind(prefix, 0) == 0) got.push_back(line);
      }
    }
    return got;
  };
  const auto tower = make(Kind::Tower{row});
  vztest::RecordingBuilder b;
  // Floor 2 is the third floor, so only "bgm bgm/three" is expected; the music of the floors below
  // is not booked, unlike their thumbnails.
  tower.resolvePathCollection(player, b, 2, false);
  const std::string common = "layout battle/field_object/common/yakumono/";
  EXPECT_EQ(ours(b), (std::vector<std::string>{
                         "bgm bgm/three",
                         "sound sound_effect/yakumono/se_bumper",
                         common + "bumper/bumper_big/bumper_big",
                         common + "bumper/bumper_small/bumper_small",
                         "sound sound_effect/yakumono/se_dash_panel",
                         "sound sound_effect/yakumono/se_bumper",
                         common + "bumper/bumper_big/bumper_big",
                         common + "bumper/bumper_small/bumper_small",
                         "layout battle/field_object/leaf/yakumono/decoration/tree",
                         "sound sound_effect/yakumono/se_warp",
                         common + "warp_hole/warp_begin",
                         common + "warp_hole/warp_end",
                         common + "warp_hole/warp_hole_entrance",
                         common + "warp_hole/warp_hole_exit",
                         "sound sound_effect/yakumono/se_dash_panel",
                         // Every floor's thumbnail, not only this floor's.
                         "image thumb_1",
                         "image thumb_2",
                         "image thumb_3",
                     }));

  // The programs booked so far are walked: one not loaded fails the walk,
  // what was booked before staying booked.
  vztest::RecordingBuilder programs;
  // Puts a program into the builder before the walk, as an earlier booking would have. The ending
  // :2 is not part of the program's name: the asset that satisfies it below is stored under
  // battle/action/lost alone.
  programs.addActionDsl("battle/action/lost:2");
  const auto unloaded = vztest::raised<ClientError>([&] { tower.resolvePathCollection(player, programs, 2, false); });
  ASSERT_TRUE(unloaded);
  EXPECT_EQ(unloaded->code(), 8037);
  // The last thumbnail is already booked when the error comes, so a caller that catches it is left
  // with a filled builder, not an empty one.
  EXPECT_NE(std::find(programs.lines.begin(), programs.lines.end(), "image thumb_3"), programs.lines.end());
  // An empty program is enough, since the walk only has to find it. The same builder is then
  // walked again, with the bookings of the failed attempt still in it.
  assets->actionDsls["battle/action/lost"] = std::make_shared<const vavuzav::battle::action::dsl::ActionDsl>();
  EXPECT_NO_THROW(tower.resolvePathCollection(player, programs, 2, false));
}

namespace assist = battle::assist;

// Answers every ask with one prepared multiball and keeps what it was asked.
class RecordingAssistFactory final : public assist::AssistCharacterFactory {
 public:
  // One call's arguments, held as copies so that they can be checked after the call has returned.
  // The asset container is the one argument not kept.
  struct Ask {
    assist::SquadSpawnerKind spawner;
    lang::Int cutinId;
    std::string characterId;
    lang::Int level;
    lang::Int skillLevel;
    lang::Option<lang::Int> extra;
    assist::MultiballReadyEffectKind ready;
    std::string appear;
    std::string disappear;
  };
  std::shared_ptr<const assist::SummonsMultiball> createSummonsMultiball(
      assist::SquadSpawnerKind spawner, lang::Int cutinId, const std::string& characterId, lang::Int level,
      lang::Int skillLevel, const lang::Option<lang::Int>& extra, const assist::MultiballReadyEffectKind& ready,
      const std::string& appear, const std::string& disappear,
      const std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer>&) const override {
    // The factory method is const, which is why asks is mutable.
    asks.push_back({spawner, cutinId, characterId, level, skillLevel, extra, ready, appear, disappear});
    // Every call hands out its own copy of answer. Editing answer therefore changes later calls
    // only, and two results can be told apart by their address.
    return std::make_shared<const assist::SummonsMultiball>(answer);
  }
  assist::SummonsMultiball answer;
  mutable std::vector<Ask> asks;
};

// The cut-in id is fixed at 3, the value the factory is expected to be asked with further down.
battle::BattleAssistCharacterValues assistRecord(const std::string& id, lang::Int level) {
  battle::BattleAssistCharacterValues v;
  v.cutin_id = 3;
  v.character_id = id;
  v.level = level;
  return v;
}

// The kind of quest decides whether there is an assist character, not the row alone: the tower and
// ranking kinds get the very row that names helper and still must bring none. The factory's record
// shows that such kinds do not even ask it.
TEST_F(Definition, AssistCharacterComesFromTheBattleOrOddsRow) {
  auto factory = std::make_shared<RecordingAssistFactory>();
  row.battle_assist_character = lang::Some(assistRecord("helper", 40));
  vavuzav::common::data::quest::event::DailyEventQuestValues daily;
  vavuzav::common::data::quest::event::DailyEventQuestOddsValues odds;
  odds.battle_field_data_id.value = "fd_odds";
  // Only the odds row names an assist character and the daily event row has none, so odds_helper
  // can come from nowhere else.
  odds.battle_assist_character = lang::Some(assistRecord("odds_helper", 80));
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  preview.battle_field_data_id.value = "fd_preview";
  const struct {
    const char* name;
    Kind kind;
    const char* asked;  // the character id the factory is asked for, null for none
  } cases[] = {
      {"Normal", Kind::Normal{row}, "helper"},
      {"LoseBattle", Kind::LoseBattle{row}, "helper"},
      {"Tower", Kind::Tower{row}, nullptr},
      {"TowerNoClearRank", Kind::TowerNoClearRank{row}, nullptr},
      {"Ranking", Kind::Ranking{row}, nullptr},
      {"Tutorial", Kind::Tutorial{tutorialRow()}, nullptr},
      {"SkillPreview", Kind::SkillPreview{preview, lang::None, false}, nullptr},
      {"DailyEvent", Kind::DailyEvent{daily, lang::Some(odds)}, "odds_helper"},
  };
  for (const auto& c : cases) {
    auto d = make(c.kind);
    // Set on the finished definition, as make() is not given the recording factory. It must happen
    // before getAssistCharacter, or the asks would not be recorded.
    d.assistCharacterFactory = factory;
    // The one factory serves all cases, so its record is emptied to make the count below belong to
    // this case alone.
    factory->asks.clear();
    const auto got = d.getAssistCharacter();
    EXPECT_EQ(got.isSome(), c.asked != nullptr) << c.name;
    // An assertion and not an expectation, because the next check reads asks[0], which does not
    // exist when nothing was asked.
    ASSERT_EQ(factory->asks.size(), c.asked ? 1U : 0U) << c.name;
    if (c.asked) {
      EXPECT_EQ(factory->asks[0].characterId, c.asked) << c.name;
    }
  }
  // A battle row without an assist character has none.
  row.battle_assist_character = lang::None;
  EXPECT_TRUE(make(Kind::Normal{row}).getAssistCharacter().isNone());
}

// Each case asks twice, to show that nothing is cached between calls, and checks the row's values
// together with the skill level derived from the row's level.
TEST_F(Definition, AssistCharacterAsksTheFactoryAnewWithTheRowsValues) {
  auto factory = std::make_shared<RecordingAssistFactory>();
  // Skill level floor(min(5, (level + 0.05) * 0.05 + 1)).
  const struct {
    lang::Int level;
    // Level 19 gives 19.05 * 0.05 + 1 = 1.9525, so 1, and level 20 gives 2.0025, so 2. The added
    // 0.05 lifts the result just over the whole number, so rounding at 20, 40, 60 and 80 cannot
    // drop it to the level below. Level 100 would give 6.0025 and is held at 5.
    lang::Int skillLevel;
  } cases[] = {{0, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3}, {60, 4}, {79, 4}, {80, 5}, {100, 5}};
  for (const auto& c : cases) {
    row.battle_assist_character = lang::Some(assistRecord("helper", c.level));
    auto d = make(Kind::Normal{row});
    d.assistCharacterFactory = factory;
    factory->asks.clear();
    const auto first = d.getAssistCharacter();
    const auto second = d.getAssistCharacter();
    ASSERT_EQ(factory->asks.size(), 2U);
    // Both results are still held here, so the addresses can differ only because there are two
    // objects.
    EXPECT_NE(first.get().get(), second.get().get()) << "a new source on every call";
    const auto& ask = factory->asks[0];
    EXPECT_EQ(ask.spawner, assist::SquadSpawnerKind::AssistCharacter);
    EXPECT_EQ(ask.cutinId, 3);
    EXPECT_EQ(ask.level, c.level);
    EXPECT_EQ(ask.skillLevel, c.skillLevel) << c.level;
    EXPECT_TRUE(ask.extra.isNone());
  }
  const std::string effect = "battle/effect/skill_general/multiball/multiball_assist_effect/";
  // The record is cleared at the start of a pass and not at its end, so the asks of the last case,
  // level 100, are still there after the loop.
  const auto& ask = factory->asks[0];
  // Checked first with an assertion, because reading the effect as E2 makes sense only if it is
  // that alternative. Its three paths have fixed places: generation, left, right.
  ASSERT_TRUE(ask.ready.is<assist::MultiballReadyEffectKind::E2>());
  const auto& three = ask.ready.as<assist::MultiballReadyEffectKind::E2>();
  EXPECT_EQ(three.p0, effect + "multiball_assist_effect_ready_generation");
  EXPECT_EQ(three.p1, effect + "multiball_assist_effect_ready_left");
  EXPECT_EQ(three.p2, effect + "multiball_assist_effect_ready_right");
  EXPECT_EQ(ask.appear, effect + "multiball_assist_effect_appear");
  EXPECT_EQ(ask.disappear, effect + "multiball_assist_effect_disappear");
}

// Splits one assist character over the two walks. The leading walk books the action program, the
// name and word textures and the sounds; the following walk books the animation and effect layouts
// and the cut-in. Each list is compared whole, so an asset moved from one walk to the other fails
// both checks.
TEST_F(Definition, AssistCharacterBookingsOfBothWalks) {
  auto factory = std::make_shared<RecordingAssistFactory>();
  // A reference into the factory, so the edits near the end of the test reach the next call
  // without a new factory or definition.
  assist::SummonsMultiball& full = factory->answer;
  full.m.pixelArtAnimationPath = "character/helper/pixelart/pixelart";
  full.m.element = ElementKind::White;
  full.b.effect1 = assist::MultiballReadyEffectKind::E2{"ready/gen", "ready/left", "ready/right"};
  full.b.effect2 = "appear";
  full.b.effect3 = "disappear";
  full.b.skillCutinImagePath = "character/helper/ui/cutin";
  full.b.action = lang::Some(assist::SummonsMultiball::Action{"skill/helper", "Helping Hand"});
  full.b.joiningCutinInfo = lang::Some(battle::JoiningCutinInfo("Helper", "Here I come", {"join/1", "join/2"}));
  full.b.skillCutinVoicePaths = {"voice/1"};
  row.battle_assist_character = lang::Some(assistRecord("helper", 10));
  auto d = make(Kind::Normal{row});
  d.assistCharacterFactory = factory;

  // The assist character is booked first; neither the zones nor the music
  // of the floor are loaded here, so each walk stops right after it.
  const auto leadingLines = [&] {
    // The builder stands outside the lambda that throws, so what was booked before the error can
    // still be read. The error itself is expected: loading the zone tables in this test would make
    // the walk go on and break the check.
    vztest::RecordingBuilder b;
    EXPECT_TRUE(vztest::raised<ClientError>([&] { d.leadingResolvePathCollection(player, b, 0); }));
    return b.lines;
  };
  const auto followingLines = [&] {
    vztest::RecordingBuilder b;
    EXPECT_TRUE(vztest::raised<ClientError>([&] { d.resolvePathCollection(player, b, 0, false); }));
    return b.lines;
  };
  // The order follows the parts of the answer: the action's program and name, then the joining
  // cut-in's sounds, name and word, and the skill voices last.
  EXPECT_EQ(leadingLines(),
            (std::vector<std::string>{"program skill/helper:4", "texture ActionSkillName(Helping Hand,100,1)",
                                      "sound join/1", "sound join/2", "texture AssistCharacterName(0,Helper)",
                                      "texture AssistCharacterWord(0,Here I come)", "sound voice/1"}));
  EXPECT_EQ(followingLines(),
            (std::vector<std::string>{"layout character/helper/pixelart/pixelart", "layout ready/gen",
                                      "layout ready/left", "layout ready/right", "layout appear", "layout disappear",
                                      "character 100/character/helper/ui/cutin 1 bilinear",
                                      "layout battle/common/layer1/cutin_action_skill_assist_character_single"}));

  // Without an action, a joining cut-in or voices the leading walk books
  // nothing of it; a ready effect of one layout books that one.
  full.b.action = lang::None;
  // Each of the three parts is cleared at once, and the leading list must be empty, so no line of
  // that walk may depend on the assist character merely being present.
  full.b.joiningCutinInfo = lang::None;
  full.b.skillCutinVoicePaths.clear();
  full.b.effect1 = assist::MultiballReadyEffectKind::E1{"ready/one"};
  EXPECT_TRUE(leadingLines().empty());
  // The cut-in image and its layout stay booked even without an action. Compared with the first
  // list, only the ready effect differs, with one layout in place of three.
  EXPECT_EQ(followingLines(),
            (std::vector<std::string>{"layout character/helper/pixelart/pixelart", "layout ready/one",
                                      "layout appear", "layout disappear",
                                      "character 100/character/helper/ui/cutin 1 bilinear",
                                      "layout battle/common/layer1/cutin_action_skill_assist_character_single"}));
}

}  // namespace

}  // namespace battleQuestLogicImplTest
