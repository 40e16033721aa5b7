// The battle definition of a quest: the time limit in milliseconds, the
// stamina, continue and result rules of each battle kind, the floors of
// each kind with their fields, music, zones (movie dialogs until the first
// clear), boss rush and starting features, the clear status from the
// progress record (a negative stored high score fails), the debug
// overrides of level and element, and the daily event's two rows (the
// asset walks and the assist character: BattleQuestLogicImplAssetsTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lang/TextError.hpp"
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

// Limits are stored in frames, 60 to the second, so a millisecond value is frames * 1000 / 60. For
// 3,000,000 frames the product is 3,000,000,000, already past a 32-bit int before the division
// brings it back to 50,000,000.
TEST_F(Definition, TimeLimitInMilliseconds) {
  // Half up; in doubles, so 3,000,000 frames do not wrap; past the 32-bit
  // range of milliseconds held at its ends.
  constexpr int kMax = 2'147'483'647, kMin = -2'147'483'647 - 1;
  // The two large pairs sit on either side of the clamp: 128,849,018 frames give 2,147,483,633 and
  // still fit, while one frame more gives 2,147,483,650, above kMax by 3. The negative pair
  // mirrors this, and -1 becomes -17 because -16.67 is nearer to it than to -16.
  const struct {
    int frames;
    int ms;
  } cases[] = {{0, 0},
               {1, 17},
               {2, 33},
               {3, 50},
               {3'600, 60'000},
               {3'000'000, 50'000'000},
               {-1, -17},
               {-2, -33},
               {128'849'018, 2'147'483'633},  // 2147483633.33...
               {128'849'019, kMax},           // 2147483650
               {-128'849'018, -2'147'483'633},
               {-128'849'019, kMin},
               {kMax, kMax},
               {kMin, kMin}};
  for (const auto& c : cases) {
    // The limit goes into the row before the definition is made, so each case gets a definition of
    // its own.
    row.battle_time_limit = c.frames;
    const auto d = make(Kind::Normal{row});
    // The frame count itself is handed back unchanged, even when it is negative or too large to
    // convert; only the millisecond getter clamps.
    EXPECT_EQ(d.get_timeLimit(), c.frames);
    EXPECT_EQ(d.get_timeLimitMillisecond(), c.ms) << c.frames;
  }
}

// The five kinds built from the same quest row differ only by what the kind does with it, so a
// differing expectation, such as no continues for LoseBattle, comes from the kind and not from the
// data.
TEST_F(Definition, RulesByKind) {
  row.battle_play_win_voice = true;
  vavuzav::common::data::tutorial::TutorialBattleQuestValues tutorial = tutorialRow();
  tutorial.battle_time_limit = 600;
  tutorial.battle_play_win_voice = true;
  // Copied after the limit and voice are set, so the two tutorials differ only in their result
  // kind: the unchanged one has no result logic, the Fixed one has the logic at index 2.
  vavuzav::common::data::tutorial::TutorialBattleQuestValues fixedTutorial = tutorial;
  fixedTutorial.battle_result_kind = vavuzav::common::data::tutorial::TutorialBattleResultKind::Fixed{};
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  // A definition resolves its field data while it is built, so even a preview that is only asked
  // for rules needs an id the tables know.
  preview.battle_field_data_id.value = "fd_preview";
  // A daily event is split over two rows: this one supplies the stamina cost of 4, the single
  // continue and the win voice, while the odds row below supplies the level 55, the limit of 60
  // frames and the field.
  vavuzav::common::data::quest::event::DailyEventQuestValues daily;
  daily.battle_stamina_cost = 4;
  daily.battle_max_continue_count = lang::Some(1);
  daily.battle_play_win_voice = true;
  vavuzav::common::data::quest::event::DailyEventQuestOddsValues odds;
  odds.battle_enemy_level.value = 55;
  odds.battle_time_limit = 60;
  odds.battle_field_data_id.value = "fd_odds";
  // Expected values by kind. The index in the last column is the position in the result logic's
  // kind variant: 0 normal, 1 without clear ranks, 2 fixed, 3 phase.
  const struct {
    const char* name;
    Kind kind;
    int stamina;
    // True only for the kinds built from the common quest row. The daily event costs 4 stamina and
    // still returns none, so the return cannot be derived from a cost above zero.
    bool staminaReturn;
    // The row allows 2 continues, yet LoseBattle expects none: the kind overrides the column.
    lang::Option<lang::Int> continues;
    int timeLimit;
    int level;
    int result;  // the result logic's index, -1 for none
  } cases[] = {
      {"Normal", Kind::Normal{row}, 8, true, lang::Some(2), 3'600, 30, 0},
      {"LoseBattle", Kind::LoseBattle{row}, 8, true, lang::None, 3'600, 30, 0},
      {"Tower", Kind::Tower{row}, 8, true, lang::Some(2), 3'600, 30, 0},
      {"TowerNoClearRank", Kind::TowerNoClearRank{row}, 8, true, lang::Some(2), 3'600, 30, 1},
      {"Ranking", Kind::Ranking{row}, 8, true, lang::Some(2), 3'600, 30, 3},
      {"Tutorial Skip", Kind::Tutorial{tutorial}, 0, false, lang::None, 600, 0, -1},
      {"Tutorial Fixed", Kind::Tutorial{fixedTutorial}, 0, false, lang::None, 600, 0, 2},
      {"SkillPreview", Kind::SkillPreview{preview, lang::None, false}, 0, false, lang::None, 0, 0, -1},
      {"DailyEvent", Kind::DailyEvent{daily, lang::Some(odds)}, 4, false, lang::Some(1), 60, 55, 1},
  };
  for (const auto& c : cases) {
    const auto d = make(c.kind);
    EXPECT_EQ(d.get_staminaCost(), c.stamina) << c.name;
    EXPECT_EQ(d.get_staminaReturnIfRetired(), c.staminaReturn) << c.name;
    EXPECT_EQ(d.maxContinueCount, c.continues) << c.name;
    EXPECT_EQ(d.get_timeLimit(), c.timeLimit) << c.name;
    EXPECT_EQ(d.enemyLevel, c.level) << c.name;
    EXPECT_EQ(d.isLoseEvent(), c.kind.is<Kind::LoseBattle>()) << c.name;
    // Every row here asks for the win voice; a lose event and a preview
    // never play it.
    EXPECT_EQ(d.isWinVoicePlayed(), !c.kind.is<Kind::LoseBattle>() && !c.kind.is<Kind::SkillPreview>()) << c.name;
    const auto logic = d.getResultLogic();
    // The order of alternatives in the variant is part of what is checked here; reordering them
    // shifts these numbers without any change in behaviour.
    EXPECT_EQ(logic.isSome() ? static_cast<int>(logic.get()->kind().index()) : -1, c.result) << c.name;
    // The peek has to agree with getResultLogic on whether a logic exists, so -1 in the table
    // means none from both.
    EXPECT_EQ(d.getResultPeek().isSome(), c.result >= 0) << c.name;
  }
  // A daily event without its odds row is not built.
  const auto e = vztest::raised<lang::TextError>([&] { make(Kind::DailyEvent{daily, lang::None}); });
  // Stops the test if nothing was raised, since the next line reads through e.
  ASSERT_TRUE(e);
  EXPECT_STREQ(e->what(), "error");
}

// Tower kinds list the floors of the row's tower, and the other kinds make exactly one floor from
// their field data. Whole floor values are compared, so a wrong id, music group or thumbnail in
// any position shows up.
TEST_F(Definition, FloorsByKind) {
  using Floor = battle::BattleQuestSafeFloorValues;
  // A null music group or thumbnail is none.
  const auto floor = [](const std::string& name, const char* bgm, const char* thumb) {
    // The ids follow one naming pattern: "main" gives field_main, tmx_main and zone_main, matching
    // the names the tables are expected to use.
    Floor f;
    f.battleFieldId = "field_" + name;
    f.battleTerrain = "tmx_" + name;
    f.zoneId = "zone_" + name;
    if (bgm != nullptr) f.battleBgmGroupId = lang::Some(vavuzav::master::generated::BattleBgmGroupId{bgm});
    if (thumb != nullptr) f.battleThumbnailImage = lang::Some(vavuzav::asset::path::ImageAssetPath{thumb});
    return f;
  };
  // The third floor reuses the field, terrain and zone of the first but has its own music and
  // thumbnail. Floors are therefore told apart by position; looking one up by its field id would
  // return the wrong music.
  const std::vector<Floor> tower = {floor("1", "bgm_1", "thumb_1"), floor("2", "bgm_2", "thumb_2"),
                                    floor("1", "bgm_3", "thumb_3")};
  const std::vector<Floor> single = {floor("main", "bgm_main", nullptr)};
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  preview.battle_field_data_id.value = "fd_preview";
  vavuzav::common::data::quest::event::DailyEventQuestOddsValues odds;
  odds.battle_field_data_id.value = "fd_odds";
  // The odds row calls this column a prefix, but its value arrives in the floor as the music group
  // id, unchanged.
  odds.battle_bgm_prefix.value = "bgm_odds";
  // The daily quest row names no field: the odds row's floor is fought.
  const struct {
    const char* name;
    Kind kind;
    std::vector<Floor> floors;
  } cases[] = {
      {"Normal", Kind::Normal{row}, single},
      {"LoseBattle", Kind::LoseBattle{row}, single},
      {"Ranking", Kind::Ranking{row}, single},
      {"Tower", Kind::Tower{row}, tower},
      {"TowerNoClearRank", Kind::TowerNoClearRank{row}, tower},
      {"Tutorial", Kind::Tutorial{tutorialRow()}, {floor("tutorial", "bgm_tutorial", nullptr)}},
      {"SkillPreview", Kind::SkillPreview{preview, lang::None, false}, {floor("preview", nullptr, nullptr)}},
      {"DailyEvent", Kind::DailyEvent{{}, lang::Some(odds)}, {floor("odds", "bgm_odds", nullptr)}},
  };
  for (const auto& c : cases) {
    const auto d = make(c.kind);
    EXPECT_EQ(d.floorValues, c.floors) << c.name;
    // Must stop the case on a mismatch: the loop below runs to the definition's count and indexes
    // the expected list, so a larger count would read past its end.
    ASSERT_EQ(d.get_numFloors(), static_cast<lang::Int>(c.floors.size())) << c.name;
    for (lang::Int i = 0; i < d.get_numFloors(); ++i) {
      // The getters by floor index must agree with the list compared above, including floors
      // without a thumbnail, which give none.
      EXPECT_EQ(d.getTerrainId(i), c.floors[static_cast<std::size_t>(i)].battleTerrain) << c.name << i;
      EXPECT_EQ(d.getFloorThumbnailImagePath(i), c.floors[static_cast<std::size_t>(i)].battleThumbnailImage)
          << c.name << i;
    }
  }
  // A floor past the list is refused, not read out of bounds.
  EXPECT_THROW(make(Kind::Normal{row}).getTerrainId(1), std::out_of_range);
}

// Both lookups happen while the definition is built, so a bad id surfaces at make and not at the
// first question about a floor. Each copy of the row breaks one key and leaves the other intact.
TEST_F(Definition, MissingFieldDataOrTowerIsNotBuilt) {
  auto unknownField = row;
  unknownField.battle_field_data_id.value = "fd_none";
  // Only Tower and TowerNoClearRank follow this id; it is tried with Tower here.
  auto unknownTower = row;
  unknownTower.tower_floor_id = "tower_none";
  const struct {
    const char* name;
    Kind kind;
    const char* key;
  } cases[] = {
      {"field data", Kind::Normal{unknownField}, "fd_none"},
      {"tower", Kind::Tower{unknownTower}, "tower_none"},
  };
  for (const auto& c : cases) {
    // The lambda only builds the definition and asks nothing of it, which pins the failure to
    // construction.
    const auto e = vztest::raised<ClientError>([&] { make(c.kind); });
    ASSERT_TRUE(e) << c.name;
    // 8601 is the code these tests see whenever a table lacks a key, whichever table it is.
    EXPECT_EQ(e->code(), 8601) << c.name;
    // The message has to carry the missing key itself, so a bad row can be found from the error
    // alone.
    EXPECT_NE(std::string(e->what()).find(c.key), std::string::npos) << c.name << ": " << e->what();
  }
  // A tower's own row names a field it never reads.
  EXPECT_EQ(make(Kind::Tower{unknownField}).get_numFloors(), 3);
}

// Floors keep ids only. The field row and the music group are looked up when asked for, which is
// why a definition can be made while its field row is absent, as the tower at the end shows.
TEST_F(Definition, FieldRowAndMusicOfAFloor) {
  FieldValues field;
  field.background_animation = "battle/field/main/bg";
  // An optional column is filled on purpose, so the round trip through the table covers a present
  // value as well as the absent ones.
  field.foreground_animation = lang::Some(std::string("battle/field/main/fg"));
  field.gate_animation = "battle/field/main/gate";
  // Only field_main gets a row. The tower's first floor names field_1, which is what makes its
  // lookup fail further down.
  vztest::putTable<battle::FieldTable>(
      *assets,
      vztest::csvSource<FieldValues>(
          {"#field", "background_animation", "fever_gauge_animation", "foreground_added_animation",
           "foreground_animation", "foreground_fixed_animation", "foreground_multiply_animation",
           "foreground_overlay_animation", "foreground_tiled_animation", "gate_animation", "transit_pod_animation"},
          {{{"field_main"}, field}}));
  using vavuzav::common::data::battle::asset::BattleBgmCustomPaths;
  using vavuzav::common::data::battle::asset::BattleBgmGroupKind;
  using vavuzav::common::data::battle::asset::BattleBgmGroupValues;
  // A custom group with normal music only; its other two lists are left as none.
  BattleBgmGroupValues music;
  music.kind = BattleBgmGroupKind::Custom{
      BattleBgmCustomPaths{lang::Some(std::vector<std::string>{"bgm/main_normal"}), lang::None, lang::None}};
  vztest::putTable<vavuzav::common::data::battle::asset::BattleBgmGroupTable>(
      *assets, vztest::csvSource<BattleBgmGroupValues>({"#group", "kind"}, {{{"bgm_main"}, music}}));

  const auto d = make(Kind::Normal{row});
  // Floor 0 of the normal row names field_main, so the row written above has to come back equal in
  // all its columns.
  EXPECT_EQ(d.getFieldValues(0), field);
  EXPECT_EQ(d.getBgmGroup(0).normalBgmIds, std::vector<std::string>{"bgm/main_normal"});
  // A skill preview's floor has no music group: empty lists, no lookup.
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  preview.battle_field_data_id.value = "fd_preview";
  // The preview's floor carries no group id, and the lists must come back empty without an error,
  // unlike a field row that is missing.
  const auto silent = make(Kind::SkillPreview{preview, lang::None, false}).getBgmGroup(0);
  EXPECT_TRUE(silent.normalBgmIds.empty());
  EXPECT_TRUE(silent.tsunagiBgmIds.empty());
  EXPECT_TRUE(silent.bossBgmIds.empty());
  // The field row of an unknown field fails with the missing key.
  auto tower = make(Kind::Tower{row});
  // The definition was made outside the lambda, so the error belongs to this call and not to
  // construction.
  const auto e = vztest::raised<ClientError>([&] { tower.getFieldValues(0); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

// Two layers are checked: getZoneValues is told by its first argument whether to keep the movies,
// and getZoneMasterSources decides it from the player's progress.
TEST_F(Definition, ZonesKeepMovieDialogsUntilTheFirstClear) {
  // Zone 0 has no objective and no actions, zone 1 a boss objective and the three actions put
  // below, so a mix-up of the two zones cannot go unnoticed.
  putZones(*assets, {{"zone_main", {zone::ZoneObjective::Unspecified{}, zone::ZoneObjective::BossClear{}}}});
  const zone::ZoneActionKind movie = zone::ZoneActionKind::MovieDialog{};
  // The movie sits between two other actions, so dropping it must also keep the order of what
  // remains.
  vztest::putTable<zone::ZoneActionTable>(*assets,
                                          vztest::csvSource<zone::ZoneActionValues>(
                                              {"#zone", "#index", "trigger", "action"},
                                              {{{"zone_main", "1"}, actionRow(zone::ZoneActionKind::HintTap{})},
                                               {{"zone_main", "1"}, actionRow(movie)},
                                               {{"zone_main", "1"}, actionRow(zone::ZoneActionKind::EnableSkill{})}}));
  // Reduces actions to their variant index, so the lists can be compared without spelling out the
  // payloads.
  const auto kinds = [](const std::vector<zone::ZoneActionValues>& actions) {
    std::vector<std::size_t> got;
    for (const auto& a : actions) got.push_back(a.action.index());
    return got;
  };
  // HintTap is 1, MovieDialog 5 and EnableSkill 6, in the order of the rows above; taking the
  // movie out leaves 1 and 6.
  const std::vector<std::size_t> all = {1, 5, 6};
  const std::vector<std::size_t> withoutMovies = {1, 6};

  const auto d = make(Kind::Normal{row});
  const auto zones = d.getZoneValues(true, 0);
  // Table order, not index order; the definition's level and element.
  EXPECT_EQ(zones.rawKeys(), (std::vector<lang::Int>{1, 0}));
  // Level 30 and Green are not columns of the zone rows put here; they are carried in from the
  // definition, and so from the quest row.
  EXPECT_EQ(zones.get(1).enemyLevel, 30);
  EXPECT_EQ(zones.get(1).recommendedElement, ElementKind::Green);
  EXPECT_EQ(kinds(zones.get(1).actions), all);
  // A zone without action rows gives an empty list and no missing-key error.
  EXPECT_TRUE(zones.get(0).actions.empty());
  EXPECT_EQ(kinds(d.getZoneValues(false, 0).get(1).actions), withoutMovies);

  // No progress record at all counts as a first play, so the movies stay.
  quest.progress = lang::None;
  const auto firstPlay = d.getZoneMasterSources(player, 0, true);
  // Stops here on a wrong size, since entry 1 is read next.
  ASSERT_EQ(firstPlay.size(), 2u);
  EXPECT_EQ(kinds(firstPlay.at(1).get_actions()), all);
  EXPECT_TRUE(firstPlay.at(1).get_objective().is<zone::ZoneObjective::BossClear>());
  // A clear record without a high score is enough to drop the movies: the clear decides, not the
  // score.
  quest.progress = lang::Some(cleared(lang::None));
  // The last argument is still true, as in the first play, so the missing movie is due to the
  // progress alone.
  EXPECT_EQ(kinds(d.getZoneMasterSources(player, 0, true).at(1).get_actions()), withoutMovies);
}

// A boss rush needs more than one floor and nothing but boss zones on them. The same position
// logic decides the clear kind of each floor.
TEST_F(Definition, BossRushAndStartingFeatures) {
  using vavuzav::common::data::battle::zone::ZoneObjective;
  // Collects the clear kind floor by floor, so one comparison covers both the values and the
  // number of floors.
  const auto clearKinds = [](const BattleQuestLogicImpl& d) {
    std::vector<lang::Int> got;
    for (lang::Int f = 0; f < d.get_numFloors(); ++f) {
      got.push_back(d.getFeatureValues(f).values.quest_clear_kind.value);
    }
    return got;
  };
  // The tower's floors use zone_1, zone_2 and zone_1 again, so these two zone groups cover its
  // three floors; zone_main serves the single-floor battles.
  putZones(*assets, {{"zone_1", {ZoneObjective::BossClear{}, ZoneObjective::BossClear{}}},
                     {"zone_2", {ZoneObjective::BossClear{}}},
                     {"zone_main", {ZoneObjective::BossClear{}}}});
  const auto tower = make(Kind::Tower{row});
  EXPECT_TRUE(tower.get_isBossRush());
  EXPECT_TRUE(tower.get_displaysFloorChecker());
  // Floors that lead on to another get 1 and the last gets 0. Floor 2 shares its zone group with
  // floor 0 and still differs, so the kind follows the position and not the zones.
  EXPECT_EQ(clearKinds(tower), (std::vector<lang::Int>{1, 1, 0}));
  const auto last = tower.getFeatureValues(2);
  EXPECT_TRUE(last.isBossRush);
  EXPECT_TRUE(last.displaysFloorChecker);
  // Outside tutorials the features are not read from a column of the row: combo display, game over
  // and skills are on, the tutorial flag, auto start and title image are off.
  EXPECT_TRUE(last.values.displays_combo && last.values.can_gameover && last.values.skill_enabled);
  EXPECT_FALSE(last.values.tutorial_outhole || last.values.auto_start);
  EXPECT_TRUE(last.values.title_image.isNone());

  // One floor of boss zones is no boss rush and shows no floor checker.
  const auto single = make(Kind::Normal{row});
  EXPECT_FALSE(single.get_isBossRush());
  EXPECT_FALSE(single.getFeatureValues(0).displaysFloorChecker);
  // The only floor is also the last one, hence 0.
  EXPECT_EQ(clearKinds(single), std::vector<lang::Int>{0});
  // A lose event has its own clear kind, 3, in place of the 0 that a normal battle gives its last
  // floor.
  EXPECT_EQ(clearKinds(make(Kind::LoseBattle{row})), std::vector<lang::Int>{3});
  // A floor the battle lacks (a stored continuation's, say) is the quest
  // rules' error, not a middle floor's features.
  for (const lang::Int floor : {-1, 1, 5}) {
    try {
      single.getFeatureValues(floor);
      // Reached only if no error was thrown; without it a floor that is wrongly accepted would
      // pass unseen.
      ADD_FAILURE() << floor;
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), battle::BattleQuestLogic::FLOOR_OUT_OF_RANGE) << floor;
    }
  }
  auto tutorial = tutorialRow();
  // Values that differ from the built-in features seen above, where auto start is off and the
  // clear kinds are 0, 1 and 3.
  tutorial.battle_feature.auto_start = true;
  tutorial.battle_feature.quest_clear_kind.value = 7;
  // A tutorial hands out the features of its row as they are, so its clear kind stays 7 although
  // this is the last floor.
  EXPECT_EQ(make(Kind::Tutorial{tutorial}).getFeatureValues(0).values, tutorial.battle_feature);

  // One zone that is not a boss zone, on any floor, ends the boss rush.
  for (const auto& objective :
       {ZoneObjective{ZoneObjective::ZakoKill{3}}, ZoneObjective{ZoneObjective::Unspecified{}}}) {
    // Only zone_2, the middle floor, changes; the first and last floors remain boss floors, so
    // checking just the ends of the tower would not be enough.
    putZones(*assets, {{"zone_1", {ZoneObjective::BossClear{}, ZoneObjective::BossClear{}}}, {"zone_2", {objective}}});
    EXPECT_FALSE(make(Kind::Tower{row}).get_isBossRush()) << objective.toString();
  }
}

// A gimmick's text joins a master id and an availability with an underscore. The id leads to a
// direct item row, which in turn names an obtainable item row, so both tables have to be filled.
TEST_F(Definition, MasterBackedGimmicksReadTheirIdThenTheirAvailability) {
  using vavuzav::asset::master::MasterNode;
  using vavuzav::common::data::battle::yakumono::DirectInstantItemKind;
  // Builds a keyed node with a single entry, whose leaf is the record written out as one table
  // row.
  const auto keyedRow = [](const std::string& key, const auto& row) {
    auto node = MasterNode::keyed();
    node.add(key, MasterNode::leaf({vavuzav::master::runtime::writeRecordRow(row)}));
    return node;
  };
  // First step of the chain: "coin" points to the obtainable item "ob".
  assets->putNode<vavuzav::common::data::battle::yakumono::DirectInstantItemTable>(
      keyedRow("coin", vavuzav::master::generated::DirectInstantItemValues{
                           DirectInstantItemKind{DirectInstantItemKind::Obtainable{{"ob"}}}}));
  // Second step: the row that "ob" leads to. Its key has to match the id given in the coin row.
  assets->putNode<vavuzav::common::data::item::ObtainableInstantItemTable>(
      keyedRow("ob", vavuzav::master::generated::ObtainableInstantItemValues{{"anim/ob"}, {1}, 3}));

  const auto d = make(Kind::Normal{row});
  // "coin_fever" splits into the id "coin" and the suffix "fever", which becomes OnlyFeverMode.
  const auto coin = d.resolveDirectInstantItem("coin_fever", 20);
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->availableTime.is<vavuzav::common::data::battle::yakumono::YakumonoAvailableTime::OnlyFeverMode>());
  // The kind of the coin row carries over into the resolved item, which shows that the second
  // table was followed too.
  EXPECT_TRUE(coin->instant_item.is<vavuzav::common::data::item::InstantItem::Obtainable>());
  // The master id is the text without its suffix; an unknown one fails in
  // the source as the table's missing key.
  const auto e = vztest::raised<ClientError>([&] { d.resolveDirectInstantItem("lost_always", 20); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
  // The comma matters: it shows the key ended at "lost", where an id that kept its suffix would
  // read "lost_always".
  EXPECT_NE(std::string(e->what()).find("key=lost,"), std::string::npos) << e->what();
  // A text without an availability is refused by the codec.
  EXPECT_ANY_THROW(d.resolveDirectInstantItem("coin_sometimes", 20));
}


// The progress record says whether the quest was cleared, and the kind's result logic turns the
// stored score into a rank. A kind whose logic has no ranks reports a clear without one.
TEST_F(Definition, ClearStatusFollowsTheResultLogic) {
  // Without ranks a clear is already the maximum: "no rank" and "phase" expect max true and ss
  // false. With ranks only 5 counts as either, so a clear with no stored score, taken as rank 1,
  // is neither.
  const struct {
    const char* name;
    Kind kind;
    lang::Option<QuestProgress> progress;
    BattleClearStatus status;
    bool ss;
    bool max;
  } cases[] = {
      {"no record", Kind::Normal{row}, lang::None, BattleClearStatus::NotCleared{}, false, false},
      {"below B", Kind::Normal{row}, lang::Some(cleared(lang::Some(199.0))),
       BattleClearStatus::Cleared{BattleClearRank{1}}, false, false},
      {"at SS", Kind::Normal{row}, lang::Some(cleared(lang::Some(1'000.0))),
       BattleClearStatus::Cleared{BattleClearRank{5}}, true, true},
      {"no score", Kind::Normal{row}, lang::Some(cleared(lang::None)), BattleClearStatus::Cleared{BattleClearRank{1}},
       false, false},
      {"no rank", Kind::TowerNoClearRank{row}, lang::Some(cleared(lang::Some(1'000.0))),
       BattleClearStatus::ClearedWithoutRank{}, false, true},
      {"phase", Kind::Ranking{row}, lang::Some(cleared(lang::Some(1.0))), BattleClearStatus::ClearedWithoutRank{},
       false, true},
      {"skip", Kind::Tutorial{tutorialRow()}, lang::Some(cleared(lang::Some(0.0))),
       BattleClearStatus::Cleared{BattleClearRank{5}}, true, true},
  };
  for (const auto& c : cases) {
    // Set for each case in turn, because the definition reads the clear record through the shared
    // quest stub.
    quest.progress = c.progress;
    const auto d = make(c.kind);
    EXPECT_EQ(d.getClearStatus(player), c.status) << c.name;
    EXPECT_EQ(d.isSSRank(player), c.ss) << c.name;
    EXPECT_EQ(d.isMaxRank(player), c.max) << c.name;
  }
  quest.progress = lang::None;
  // No record reads as a score of 0 and does not fail, while the ranking record stays none.
  EXPECT_EQ(make(Kind::Normal{row}).getHighScore(player).value, 0);
  EXPECT_TRUE(make(Kind::Normal{row}).getRankingEventBestRecord(player).isNone());
  // Without a result logic: no rewards, every score rank 5.
  const auto skip = make(Kind::Tutorial{tutorialRow()});
  // This tutorial keeps the default result kind, for which no logic is made, so the question is
  // answered with none.
  EXPECT_TRUE(skip.get_rankSSClearReward().isNone());
  EXPECT_TRUE(skip.getAllScoreRewards(lang::None).empty());
  // Even a score of 0 gives rank 5, which is why the "skip" case above counts as SS.
  EXPECT_EQ(skip.getClearRankByScore(0), lang::Some(BattleClearRank{5}));
}

// The definition is made without complaint; the stored score is checked only when a question needs
// it, and then all four questions have to fail in the same way.
TEST_F(Definition, ANegativeStoredHighScoreFailsEveryStatusQuestion) {
  quest.progress = lang::Some(cleared(lang::Some(-5.0)));
  const auto d = make(Kind::Normal{row});
  // The four questions return different types; wrapping them as functions without a result lets
  // one list hold them all.
  const std::vector<std::pair<const char*, std::function<void()>>> asks{
      {"getHighScore", [&] { d.getHighScore(player); }},
      {"getClearStatus", [&] { d.getClearStatus(player); }},
      {"isSSRank", [&] { d.isSSRank(player); }},
      {"isMaxRank", [&] { d.isMaxRank(player); }},
  };
  for (const auto& [what, ask] : asks) {
    const auto e = vztest::raised<vavuzav::error::ClientError>(ask);
    ASSERT_TRUE(e) << what;
    // 2375 is the score's own range error, distinct from the missing-key code 8601.
    EXPECT_EQ(e->code(), 2375) << what;
    // The text is compared exactly, including the space at its end.
    EXPECT_EQ(e->messageText(), "Score 必须至少为 0 ") << what;
  }
  // Scores above the cap are capped, fractions floored.
  quest.progress = lang::Some(cleared(lang::Some(12'345.9)));
  // 12,345.9 loses its fraction and is not rounded up to 12,346.
  EXPECT_EQ(make(Kind::Normal{row}).getHighScore(player).value, 12'345);
}

// Overrides held by the assets replace the level and the element of the definition, while the
// quest row inside it keeps its own values.
TEST_F(Definition, DebugOverridesAndTheResultLogicsQuestId) {
  // Both overrides are set before make, so the definition is built with them.
  assets->overrideRecommendedElement = lang::Some(ElementKind::Blue);
  assets->overrideQuestLevel = lang::Some(77);
  const auto d = make(Kind::Normal{row});
  EXPECT_EQ(d.recommendedElement, ElementKind::Blue);
  // The row still says Green: code that reads questValues directly misses the override, and
  // recommendedElement is the field to use.
  EXPECT_EQ(d.questValues.battle_recommended_element, ElementKind::Green);
  EXPECT_TRUE(d.get_hideRecommendedElement());
  EXPECT_EQ(d.enemyLevel, 77);
  // The result logic gets the enemy element of the overridden element.
  const auto ss = d.get_rankSSClearReward();
  ASSERT_TRUE(ss.isSome());
  // The override recommends Blue, and the enemy element belonging to it is Red; the reward carries
  // that one, not the recommended element.
  EXPECT_EQ(ss.get().get_questElement(), ElementKind::Red.value);
  // Asks for the same logic under another quest id, leaving the definition's own id alone.
  const auto logic = d.getResultLogicWithQuestId(kOther);
  ASSERT_TRUE(logic.isSome());
  // std::get throws if the logic is of another kind, so this line also confirms that a normal
  // quest gets the normal logic.
  const auto* normal = std::get<const battle::BattleNormalResultLogic*>(logic.get()->kind());
  EXPECT_EQ(normal->questIdGroupKind, kOther);
  // The overridden level 77 reaches the result logic as well, not only the definition.
  EXPECT_EQ(normal->enemyLevel, 77);
  // After the call with the other id, the plain getter still answers with the definition's own
  // quest id.
  EXPECT_EQ(std::get<const battle::BattleNormalResultLogic*>(d.getResultLogic().get()->kind())->questIdGroupKind,
            kQuest);
}

// A terrain map of object groups, each a zone number and the gimmicks it
TEST_F(Definition, StartableByKind) {
  // A party that is asked only its member number.
  class Party final : public vavuzav::common::data::party::PartyPeek {
   public:
    std::string get_name() const override { return "p"; }
    // The one value the limit is compared with: a party of one member.
    lang::Int get_memberNumber() const override { return 1; }
    CharacterIds get_mainCharacterIds() const override { return {}; }
    CharacterIds get_unisonCharacterIds() const override { return {}; }
    // The character getters answer with nothing instead of throwing, so only the battle getters
    // below betray an unwanted question.
    Owned getMainCharacter(lang::Int) const override { return nullptr; }
    Owned getUnisonCharacter(lang::Int) const override { return nullptr; }
    Owned getLeaderCharacter() const override { return nullptr; }
    // Throws so that a start check reaching for battle power fails the test at once and does not
    // work on made-up numbers.
    vavuzav::common::data::party::BattlePower getBattlePower() const override { throw lang::TextError("not asked"); }
    vavuzav::common::data::party::BattleParty getBattleParty() const override { throw lang::TextError("not asked"); }
    std::shared_ptr<const vavuzav::common::data::party::BattlePartyLogic> getBattlePartyPeek() const override {
      throw lang::TextError("not asked");
    }
  } party;
  // A minimum of 2 against one member refuses the start.
  row.battle_startable_party_limit_member_min = lang::Some(2);
  EXPECT_FALSE(make(Kind::Normal{row}).isStartable(player, party));
  // The minimum is inclusive: one member is enough when 1 is asked for.
  row.battle_startable_party_limit_member_min = lang::Some(1);
  EXPECT_TRUE(make(Kind::Normal{row}).isStartable(player, party));
  // Tutorials and skill previews have no startable logic: always startable.
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  preview.battle_field_data_id.value = "fd_preview";
  // No logic at all is a different answer from a logic that allows the start; isStartable has to
  // treat none as yes.
  EXPECT_TRUE(make(Kind::Tutorial{tutorialRow()}).getStartableLogic().isNone());
  EXPECT_TRUE(make(Kind::Tutorial{tutorialRow()}).isStartable(player, party));
  EXPECT_TRUE(make(Kind::SkillPreview{preview, lang::None, false}).isStartable(player, party));
}

}  // namespace

}  // namespace battleQuestLogicImplTest
