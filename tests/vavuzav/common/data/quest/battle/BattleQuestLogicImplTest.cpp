// The battle definition of a quest: the time limit in milliseconds, the
// stamina, continue and result rules of each battle kind, the floors of
// each kind with their fields, music, zones (movie dialogs until the first
// clear), boss rush and starting features, the clear status from the
// progress record (a negative stored high score read as 0), the debug
// overrides of level and element, the daily event's two rows, and the
// assist character: which row brings it, what the battle runtime's factory
// is asked, and what the two asset walks book of it.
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

namespace battleQuestLogicImplTest {

namespace {

namespace battle = vavuzav::common::data::quest::battle;
namespace id = vavuzav::common::data::quest::id;
using battle::BattleClearStatus;
using battle::BattleQuestLogicImpl;
using battle::BattleQuestValues;
using battle::FieldValues;
using Kind = vavuzav::common::data::quest::common::BattleQuestKind;
using vavuzav::common::data::general::ElementKind;
using vavuzav::common::data::quest::score::BattleClearRank;
using vavuzav::common::data::save::QuestProgress;
using vavuzav::error::ClientError;
using vavuzav::master::generated::ScoreRewardGroupId;

const id::QuestIdGroupKind kQuest{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{12}}}};
const id::QuestIdGroupKind kOther{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{13}}}};

class Quest final : public vztest::QuestLogicStub {
 public:
  lang::Option<QuestProgress> getProgress(const PlayerPeek&) const override { return progress; }
  id::QuestIdGroupKind get_idGroup() const override { return kQuest; }
  lang::Option<QuestProgress> progress;
};

battle::FieldDataValues fieldData(const std::string& name) {
  battle::FieldDataValues v;
  v.field = "field_" + name;
  v.terrain = "tmx_" + name;
  v.zone = "zone_" + name;
  return v;
}

battle::FloorValues towerFloor(const std::string& fieldDataId, const std::string& name) {
  battle::FloorValues v;
  v.battle_field_data_id.value = fieldDataId;
  v.battle_bgm_prefix.value = "bgm_" + name;
  v.battle_thumbnail_image.value = "thumb_" + name;
  return v;
}

vavuzav::common::data::tutorial::TutorialBattleQuestValues tutorialRow() {
  vavuzav::common::data::tutorial::TutorialBattleQuestValues v;
  v.battle_field_data_id.value = "fd_tutorial";
  v.battle_bgm_prefix.value = "bgm_tutorial";
  return v;
}

namespace zone = vavuzav::common::data::battle::zone;

zone::ZoneValues zoneRow(zone::ZoneObjective objective) {
  zone::ZoneValues v;
  v.objective = std::move(objective);
  return v;
}

// The zone table over the given zone ids, objectives[i] being that of zone
// index i; the indexes stored from the highest down, so that table order
// and index order differ.
// With a dash panel directory, the zones can book their assets for play.
void putZones(vztest::AbilityAssets& assets,
              const std::vector<std::pair<std::string, std::vector<zone::ZoneObjective>>>& zones,
              const lang::Option<std::string>& dashPanels = lang::None) {
  std::vector<std::pair<std::vector<std::string>, zone::ZoneValues>> rows;
  for (const auto& [zoneId, objectives] : zones) {
    for (std::size_t i = objectives.size(); i-- > 0;) {
      rows.push_back({{zoneId, std::to_string(i)}, zoneRow(objectives[i])});
      rows.back().second.dash_panel_directory = dashPanels;
    }
  }
  // The cells are read by position: the value columns need names only.
  std::vector<std::string> names = {"#zone", "#index"};
  const std::size_t cells = vavuzav::master::runtime::writeRecordRow(zone::ZoneValues{}).size();
  for (std::size_t c = 0; c < cells; ++c) names.push_back("c" + std::to_string(c));
  vztest::putTable<zone::ZoneTable>(assets, vztest::csvSource<zone::ZoneValues>(names, rows));
}

zone::ZoneActionValues actionRow(zone::ZoneActionKind action) {
  zone::ZoneActionValues v;
  v.trigger = zone::ZoneActionTriggerKind::Start{};
  v.action = std::move(action);
  return v;
}

QuestProgress cleared(lang::Option<double> highScore) {
  QuestProgress p;
  p.is_cleared = true;
  p.high_score = highScore;
  return p;
}

struct Definition : ::testing::Test {
  Definition() {
    vztest::putScoreRewardTables(*assets);
    battle::PhaseQuestRewardValues phaseRow;
    phaseRow.battle_reward_rp.value = 9;
    vztest::putTable<battle::PhaseQuestRewardTable>(
        *assets, vztest::csvSource<battle::PhaseQuestRewardValues>(
                     {"#group", "#phase", "battle_item_count", "battle_reward_exp", "battle_reward_group_id",
                      "battle_reward_mana", "battle_reward_pool_exp", "battle_reward_rp"},
                     {{{"1", "1"}, phaseRow}}));
    row.battle_enemy_level.value = 30;
    row.battle_recommended_element = ElementKind::Green;
    row.battle_hide_recommended_element = true;
    row.battle_time_limit = 3'600;
    row.battle_stamina_cost = 8;
    row.battle_stamina_return_if_retired = true;
    row.battle_max_continue_count = lang::Some(2);
    row.battle_rank_ss_score = 1'000;
    row.battle_rank_s_score = 800;
    row.battle_rank_a_score = 500;
    row.battle_rank_b_score = 200;
    row.battle_rank_ss_reward_id = lang::Some(10);
    row.battle_phase_reward_group_id = 1;
    vztest::putTable<battle::FieldDataTable>(
        *assets, vztest::csvSource<battle::FieldDataValues>({"#id", "field", "terrain", "zone"},
                                                            {{{"fd_main"}, fieldData("main")},
                                                             {{"fd_tutorial"}, fieldData("tutorial")},
                                                             {{"fd_preview"}, fieldData("preview")},
                                                             {{"fd_odds"}, fieldData("odds")},
                                                             {{"fd_1"}, fieldData("1")},
                                                             {{"fd_2"}, fieldData("2")}}));
    // Floor 3 stands on floor 1's field again: floors are rows, not fields.
    vztest::putTable<battle::FloorTable>(
        *assets, vztest::csvSource<battle::FloorValues>(
                     {"#tower", "battle_bgm_prefix", "battle_field_data_id", "battle_thumbnail_image"},
                     {{{"tower_a"}, towerFloor("fd_1", "1")},
                      {{"tower_a"}, towerFloor("fd_2", "2")},
                      {{"tower_a"}, towerFloor("fd_1", "3")}}));
    // No zone has scripted actions unless a test gives some.
    assets->putNode<zone::ZoneActionTable>(vavuzav::asset::master::MasterNode::keyed());
    row.battle_field_data_id.value = "fd_main";
    row.battle_bgm_prefix.value = "bgm_main";
    row.tower_floor_id = "tower_a";
  }

  BattleQuestLogicImpl make(Kind kind) const { return {quest, std::move(kind), assets}; }

  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  Quest quest;
  vztest::PlayerPeekStub player;
  BattleQuestValues row;
};

TEST_F(Definition, TimeLimitInMilliseconds) {
  // Half up; in doubles, so 3,000,000 frames do not wrap.
  const struct {
    int frames;
    int ms;
  } cases[] = {{0, 0}, {1, 17}, {2, 33}, {3, 50}, {3'600, 60'000}, {3'000'000, 50'000'000}};
  for (const auto& c : cases) {
    row.battle_time_limit = c.frames;
    const auto d = make(Kind::Normal{row});
    EXPECT_EQ(d.get_timeLimit(), c.frames);
    EXPECT_EQ(d.get_timeLimitMillisecond(), c.ms) << c.frames;
  }
}

TEST_F(Definition, RulesByKind) {
  row.battle_play_win_voice = true;
  vavuzav::common::data::tutorial::TutorialBattleQuestValues tutorial = tutorialRow();
  tutorial.battle_time_limit = 600;
  tutorial.battle_play_win_voice = true;
  vavuzav::common::data::tutorial::TutorialBattleQuestValues fixedTutorial = tutorial;
  fixedTutorial.battle_result_kind = vavuzav::common::data::tutorial::TutorialBattleResultKind::Fixed{};
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  preview.battle_field_data_id.value = "fd_preview";
  vavuzav::common::data::quest::event::DailyEventQuestValues daily;
  daily.battle_stamina_cost = 4;
  daily.battle_max_continue_count = lang::Some(1);
  daily.battle_play_win_voice = true;
  vavuzav::common::data::quest::event::DailyEventQuestOddsValues odds;
  odds.battle_enemy_level.value = 55;
  odds.battle_time_limit = 60;
  odds.battle_field_data_id.value = "fd_odds";
  const struct {
    const char* name;
    Kind kind;
    int stamina;
    bool staminaReturn;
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
    EXPECT_EQ(logic.isSome() ? static_cast<int>(logic.get()->kind().index()) : -1, c.result) << c.name;
    EXPECT_EQ(d.getResultPeek().isSome(), c.result >= 0) << c.name;
  }
  // A daily event without its odds row is not built.
  const auto e = vztest::raised<lang::TextError>([&] { make(Kind::DailyEvent{daily, lang::None}); });
  ASSERT_TRUE(e);
  EXPECT_STREQ(e->what(), "error");
}

TEST_F(Definition, FloorsByKind) {
  using Floor = battle::BattleQuestSafeFloorValues;
  // A null music group or thumbnail is none.
  const auto floor = [](const std::string& name, const char* bgm, const char* thumb) {
    Floor f;
    f.battleFieldId = "field_" + name;
    f.battleTerrain = "tmx_" + name;
    f.zoneId = "zone_" + name;
    if (bgm != nullptr) f.battleBgmGroupId = lang::Some(vavuzav::master::generated::BattleBgmGroupId{bgm});
    if (thumb != nullptr) f.battleThumbnailImage = lang::Some(vavuzav::asset::path::ImageAssetPath{thumb});
    return f;
  };
  const std::vector<Floor> tower = {floor("1", "bgm_1", "thumb_1"), floor("2", "bgm_2", "thumb_2"),
                                    floor("1", "bgm_3", "thumb_3")};
  const std::vector<Floor> single = {floor("main", "bgm_main", nullptr)};
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  preview.battle_field_data_id.value = "fd_preview";
  vavuzav::common::data::quest::event::DailyEventQuestOddsValues odds;
  odds.battle_field_data_id.value = "fd_odds";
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
    ASSERT_EQ(d.get_numFloors(), static_cast<lang::Int>(c.floors.size())) << c.name;
    for (lang::Int i = 0; i < d.get_numFloors(); ++i) {
      EXPECT_EQ(d.getTerrainId(i), c.floors[static_cast<std::size_t>(i)].battleTerrain) << c.name << i;
      EXPECT_EQ(d.getFloorThumbnailImagePath(i), c.floors[static_cast<std::size_t>(i)].battleThumbnailImage)
          << c.name << i;
    }
  }
  // A floor past the list is refused, not read out of bounds.
  EXPECT_THROW(make(Kind::Normal{row}).getTerrainId(1), std::out_of_range);
}

TEST_F(Definition, MissingFieldDataOrTowerIsNotBuilt) {
  auto unknownField = row;
  unknownField.battle_field_data_id.value = "fd_none";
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
    const auto e = vztest::raised<ClientError>([&] { make(c.kind); });
    ASSERT_TRUE(e) << c.name;
    EXPECT_EQ(e->code(), 8601) << c.name;
    EXPECT_NE(std::string(e->what()).find(c.key), std::string::npos) << c.name << ": " << e->what();
  }
  // A tower's own row names a field it never reads.
  EXPECT_EQ(make(Kind::Tower{unknownField}).get_numFloors(), 3);
}

TEST_F(Definition, FieldRowAndMusicOfAFloor) {
  FieldValues field;
  field.background_animation = "battle/field/main/bg";
  field.foreground_animation = lang::Some(std::string("battle/field/main/fg"));
  field.gate_animation = "battle/field/main/gate";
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
  BattleBgmGroupValues music;
  music.kind = BattleBgmGroupKind::Custom{
      BattleBgmCustomPaths{lang::Some(std::vector<std::string>{"bgm/main_normal"}), lang::None, lang::None}};
  vztest::putTable<vavuzav::common::data::battle::asset::BattleBgmGroupTable>(
      *assets, vztest::csvSource<BattleBgmGroupValues>({"#group", "kind"}, {{{"bgm_main"}, music}}));

  const auto d = make(Kind::Normal{row});
  EXPECT_EQ(d.getFieldValues(0), field);
  EXPECT_EQ(d.getBgmGroup(0).normalBgmIds, std::vector<std::string>{"bgm/main_normal"});
  // A skill preview's floor has no music group: empty lists, no lookup.
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  preview.battle_field_data_id.value = "fd_preview";
  const auto silent = make(Kind::SkillPreview{preview, lang::None, false}).getBgmGroup(0);
  EXPECT_TRUE(silent.normalBgmIds.empty());
  EXPECT_TRUE(silent.tsunagiBgmIds.empty());
  EXPECT_TRUE(silent.bossBgmIds.empty());
  // The field row of an unknown field fails with the missing key.
  auto tower = make(Kind::Tower{row});
  const auto e = vztest::raised<ClientError>([&] { tower.getFieldValues(0); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

TEST_F(Definition, ZonesKeepMovieDialogsUntilTheFirstClear) {
  putZones(*assets, {{"zone_main", {zone::ZoneObjective::Unspecified{}, zone::ZoneObjective::BossClear{}}}});
  const zone::ZoneActionKind movie = zone::ZoneActionKind::MovieDialog{};
  vztest::putTable<zone::ZoneActionTable>(*assets,
                                          vztest::csvSource<zone::ZoneActionValues>(
                                              {"#zone", "#index", "trigger", "action"},
                                              {{{"zone_main", "1"}, actionRow(zone::ZoneActionKind::HintTap{})},
                                               {{"zone_main", "1"}, actionRow(movie)},
                                               {{"zone_main", "1"}, actionRow(zone::ZoneActionKind::EnableSkill{})}}));
  const auto kinds = [](const std::vector<zone::ZoneActionValues>& actions) {
    std::vector<std::size_t> got;
    for (const auto& a : actions) got.push_back(a.action.index());
    return got;
  };
  const std::vector<std::size_t> all = {1, 5, 6};
  const std::vector<std::size_t> withoutMovies = {1, 6};

  const auto d = make(Kind::Normal{row});
  const auto zones = d.getZoneValues(true, 0);
  // Table order, not index order; the definition's level and element.
  EXPECT_EQ(zones.rawKeys(), (std::vector<lang::Int>{1, 0}));
  EXPECT_EQ(zones.get(1).enemyLevel, 30);
  EXPECT_EQ(zones.get(1).recommendedElement, ElementKind::Green);
  EXPECT_EQ(kinds(zones.get(1).actions), all);
  EXPECT_TRUE(zones.get(0).actions.empty());
  EXPECT_EQ(kinds(d.getZoneValues(false, 0).get(1).actions), withoutMovies);

  quest.progress = lang::None;
  const auto firstPlay = d.getZoneMasterSources(player, 0, true);
  ASSERT_EQ(firstPlay.size(), 2u);
  EXPECT_EQ(kinds(firstPlay.at(1).get_actions()), all);
  EXPECT_TRUE(firstPlay.at(1).get_objective().is<zone::ZoneObjective::BossClear>());
  quest.progress = lang::Some(cleared(lang::None));
  EXPECT_EQ(kinds(d.getZoneMasterSources(player, 0, true).at(1).get_actions()), withoutMovies);
}

TEST_F(Definition, BossRushAndStartingFeatures) {
  using vavuzav::common::data::battle::zone::ZoneObjective;
  const auto clearKinds = [](const BattleQuestLogicImpl& d) {
    std::vector<lang::Int> got;
    for (lang::Int f = 0; f < d.get_numFloors(); ++f) {
      got.push_back(d.getFeatureValues(f).values.quest_clear_kind.value);
    }
    return got;
  };
  putZones(*assets, {{"zone_1", {ZoneObjective::BossClear{}, ZoneObjective::BossClear{}}},
                     {"zone_2", {ZoneObjective::BossClear{}}},
                     {"zone_main", {ZoneObjective::BossClear{}}}});
  const auto tower = make(Kind::Tower{row});
  EXPECT_TRUE(tower.get_isBossRush());
  EXPECT_TRUE(tower.get_displaysFloorChecker());
  EXPECT_EQ(clearKinds(tower), (std::vector<lang::Int>{1, 1, 0}));
  const auto last = tower.getFeatureValues(2);
  EXPECT_TRUE(last.isBossRush);
  EXPECT_TRUE(last.displaysFloorChecker);
  EXPECT_TRUE(last.values.displays_combo && last.values.can_gameover && last.values.skill_enabled);
  EXPECT_FALSE(last.values.tutorial_outhole || last.values.auto_start);
  EXPECT_TRUE(last.values.title_image.isNone());

  // One floor of boss zones is no boss rush and shows no floor checker.
  const auto single = make(Kind::Normal{row});
  EXPECT_FALSE(single.get_isBossRush());
  EXPECT_FALSE(single.getFeatureValues(0).displaysFloorChecker);
  EXPECT_EQ(clearKinds(single), std::vector<lang::Int>{0});
  EXPECT_EQ(clearKinds(make(Kind::LoseBattle{row})), std::vector<lang::Int>{3});
  // A floor the battle lacks (a stored continuation's, say) is the quest
  // rules' error, not a middle floor's features.
  for (const lang::Int floor : {-1, 1, 5}) {
    try {
      single.getFeatureValues(floor);
      ADD_FAILURE() << floor;
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), battle::BattleQuestLogic::FLOOR_OUT_OF_RANGE) << floor;
    }
  }
  auto tutorial = tutorialRow();
  tutorial.battle_feature.auto_start = true;
  tutorial.battle_feature.quest_clear_kind.value = 7;
  EXPECT_EQ(make(Kind::Tutorial{tutorial}).getFeatureValues(0).values, tutorial.battle_feature);

  // One zone that is not a boss zone, on any floor, ends the boss rush.
  for (const auto& objective :
       {ZoneObjective{ZoneObjective::ZakoKill{3}}, ZoneObjective{ZoneObjective::Unspecified{}}}) {
    putZones(*assets, {{"zone_1", {ZoneObjective::BossClear{}, ZoneObjective::BossClear{}}}, {"zone_2", {objective}}});
    EXPECT_FALSE(make(Kind::Tower{row}).get_isBossRush()) << objective.toString();
  }
}

TEST_F(Definition, MasterBackedGimmicksReadTheirIdThenTheirAvailability) {
  using vavuzav::asset::master::MasterNode;
  using vavuzav::common::data::battle::yakumono::DirectInstantItemKind;
  const auto keyedRow = [](const std::string& key, const auto& row) {
    auto node = MasterNode::keyed();
    node.add(key, MasterNode::leaf({vavuzav::master::runtime::writeRecordRow(row)}));
    return node;
  };
  assets->putNode<vavuzav::common::data::battle::yakumono::DirectInstantItemTable>(
      keyedRow("coin", vavuzav::master::generated::DirectInstantItemValues{
                           DirectInstantItemKind{DirectInstantItemKind::Obtainable{{"ob"}}}}));
  assets->putNode<vavuzav::common::data::item::ObtainableInstantItemTable>(
      keyedRow("ob", vavuzav::master::generated::ObtainableInstantItemValues{{"anim/ob"}, {1}, 3}));

  const auto d = make(Kind::Normal{row});
  const auto coin = d.resolveDirectInstantItem("coin_fever", 20);
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->availableTime.is<vavuzav::common::data::battle::yakumono::YakumonoAvailableTime::OnlyFeverMode>());
  EXPECT_TRUE(coin->instant_item.is<vavuzav::common::data::item::InstantItem::Obtainable>());
  // The master id is the text without its suffix; an unknown one fails in
  // the source as the table's missing key.
  const auto e = vztest::raised<ClientError>([&] { d.resolveDirectInstantItem("lost_always", 20); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
  EXPECT_NE(std::string(e->what()).find("key=lost,"), std::string::npos) << e->what();
  // A text without an availability is refused by the codec.
  EXPECT_ANY_THROW(d.resolveDirectInstantItem("coin_sometimes", 20));
}

TEST_F(Definition, LeadingAssetsOfAFloor) {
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
  putZones(*assets, {{"zone_main", {ZoneObjective::BossClear{}, ZoneObjective::BossClear{}}},
                     {"zone_1", {ZoneObjective::BossClear{}}}});
  vztest::putTable<zone::ZoneActionTable>(
      *assets,
      vztest::csvSource<zone::ZoneActionValues>({"#zone", "#index", "trigger", "action"},
                                                {{{"zone_1", "0"}, actionRow(zone::ZoneActionKind::EnableSkill{})}}));

  // Two zones: the gate and the transit pod between them.
  vztest::RecordingBuilder twoZones;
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
  EXPECT_EQ(third.terrain_.toArray(), (std::vector<std::string>{"tmx_1", "tmx_2"}));
}

TEST_F(Definition, CommonGimmicksBookEveryVariant) {
  vztest::RecordingBuilder b;
  BattleQuestLogicImpl::resolvePathCollectionForOneWayWall(b);
  BattleQuestLogicImpl::resolvePathCollectionForDashPanel(b);
  BattleQuestLogicImpl::resolvePathCollectionForBumper(b);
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

TEST_F(Definition, ClearStatusFollowsTheResultLogic) {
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
    quest.progress = c.progress;
    const auto d = make(c.kind);
    EXPECT_EQ(d.getClearStatus(player), c.status) << c.name;
    EXPECT_EQ(d.isSSRank(player), c.ss) << c.name;
    EXPECT_EQ(d.isMaxRank(player), c.max) << c.name;
  }
  quest.progress = lang::None;
  EXPECT_EQ(make(Kind::Normal{row}).getHighScore(player).value, 0);
  EXPECT_TRUE(make(Kind::Normal{row}).getRankingEventBestRecord(player).isNone());
  // Without a result logic: no rewards, every score rank 5.
  const auto skip = make(Kind::Tutorial{tutorialRow()});
  EXPECT_TRUE(skip.get_rankSSClearReward().isNone());
  EXPECT_TRUE(skip.getAllScoreRewards(lang::None).empty());
  EXPECT_EQ(skip.getClearRankByScore(0), lang::Some(BattleClearRank{5}));
}

TEST_F(Definition, NegativeStoredHighScoreReadsAsZero) {
  // A stored score below 0 would make every status question fail; it is
  // read as 0 and logged.
  vztest::NoteCapture notes;
  quest.progress = lang::Some(cleared(lang::Some(-5.0)));
  const auto d = make(Kind::Normal{row});
  EXPECT_EQ(d.getHighScore(player).value, 0);
  EXPECT_EQ(d.getClearStatus(player), (BattleClearStatus::Cleared{BattleClearRank{1}}));
  EXPECT_FALSE(d.isMaxRank(player));
  const auto texts = notes.texts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("negative stored high score read as 0") != std::string::npos;
  })) << ::testing::PrintToString(texts);
  // Scores above the cap are capped, fractions floored.
  quest.progress = lang::Some(cleared(lang::Some(12'345.9)));
  EXPECT_EQ(make(Kind::Normal{row}).getHighScore(player).value, 12'345);
}

TEST_F(Definition, DebugOverridesAndTheResultLogicsQuestId) {
  assets->overrideRecommendedElement = lang::Some(ElementKind::Blue);
  assets->overrideQuestLevel = lang::Some(77);
  const auto d = make(Kind::Normal{row});
  EXPECT_EQ(d.recommendedElement, ElementKind::Blue);
  EXPECT_EQ(d.questValues.battle_recommended_element, ElementKind::Green);
  EXPECT_TRUE(d.get_hideRecommendedElement());
  EXPECT_EQ(d.enemyLevel, 77);
  // The result logic gets the enemy element of the overridden element.
  const auto ss = d.get_rankSSClearReward();
  ASSERT_TRUE(ss.isSome());
  EXPECT_EQ(ss.get().get_questElement(), ElementKind::Red.value);
  const auto logic = d.getResultLogicWithQuestId(kOther);
  ASSERT_TRUE(logic.isSome());
  const auto* normal = std::get<const battle::BattleNormalResultLogic*>(logic.get()->kind());
  EXPECT_EQ(normal->questIdGroupKind, kOther);
  EXPECT_EQ(normal->enemyLevel, 77);
  EXPECT_EQ(std::get<const battle::BattleNormalResultLogic*>(d.getResultLogic().get()->kind())->questIdGroupKind,
            kQuest);
}

// A terrain map of object groups, each a zone number and the gimmicks it
// places as (kind, object type).
std::shared_ptr<const vavuzav::registry::ValueTree> terrainOf(
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>& groups) {
  std::string json = R"({"layers":[{"type":"tilelayer","name":"walls"})";
  for (const auto& [name, gimmicks] : groups) {
    json += R"(,{"type":"objectgroup","name":")" + name + R"(","objects":[)";
    for (std::size_t i = 0; i < gimmicks.size(); ++i) {
      json += (i == 0 ? "" : ",") + std::string(R"({"name":")") + gimmicks[i].first + R"(","type":")" +
              gimmicks[i].second + R"("})";
    }
    json += "]}";
  }
  return std::make_shared<const vavuzav::registry::ValueTree>(vavuzav::registry::parseJson(json + "]}"));
}

TEST_F(Definition, TerrainPlacementsAndRootZoneIndexes) {
  using Gimmick = vavuzav::common::data::battle::yakumono::YakumonoTmxSourceKind;
  // Floor 0 (and 2) on tmx_1: two groups, the second named twice; floor 1
  // on tmx_2: three groups.
  assets->terrains["tmx_1"] =
      terrainOf({{"0", {{"Bumper", "big_always"}}}, {"1", {{"Slingshot", "left_always"}}}, {"1", {}}});
  assets->terrains["tmx_2"] = terrainOf({{"0", {}}, {"1", {}}, {"2", {{"Block", "rock_fore"}}}});
  const auto tower = make(Kind::Tower{row});
  const auto gimmicks = tower.getYakumonoTmxSources(0);
  ASSERT_EQ(gimmicks.size(), 2u);
  EXPECT_EQ(gimmicks.at(0), (std::vector<Gimmick>{Gimmick::Bumper{"big_always", {}}}));
  // The later group of a number replaces the earlier one.
  EXPECT_TRUE(gimmicks.at(1).empty());
  const auto zones = tower.getZoneTmxSources(1);
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_EQ(zones.at(2).objectCount, 1);
  EXPECT_EQ(tower.getRootZoneIndex(1), 2);
  EXPECT_EQ(tower.getRootZoneIndex(2), 5);

  // Floor 0 starts at 0 without reading a terrain; a terrain not loaded
  // fails the others.
  const auto normal = make(Kind::Normal{row});
  EXPECT_EQ(normal.getRootZoneIndex(0), 0);
  EXPECT_THROW(normal.getYakumonoTmxSources(0), lang::TextError);
  EXPECT_THROW(normal.getZoneTmxSources(0), lang::TextError);
}

TEST_F(Definition, FollowingAssetsOfAFloor) {
  using vavuzav::common::data::battle::asset::BattleBgmCustomPaths;
  using vavuzav::common::data::battle::asset::BattleBgmGroupKind;
  using vavuzav::common::data::battle::asset::BattleBgmGroupValues;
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
  programs.addActionDsl("battle/action/lost:2");
  const auto unloaded = vztest::raised<ClientError>([&] { tower.resolvePathCollection(player, programs, 2, false); });
  ASSERT_TRUE(unloaded);
  EXPECT_EQ(unloaded->code(), 8037);
  EXPECT_NE(std::find(programs.lines.begin(), programs.lines.end(), "image thumb_3"), programs.lines.end());
  assets->actionDsls["battle/action/lost"] = std::make_shared<const vavuzav::battle::action::dsl::ActionDsl>();
  EXPECT_NO_THROW(tower.resolvePathCollection(player, programs, 2, false));
}

TEST_F(Definition, StartableByKind) {
  // A party that is asked only its member number.
  class Party final : public vavuzav::common::data::party::PartyPeek {
   public:
    std::string get_name() const override { return "p"; }
    lang::Int get_memberNumber() const override { return 1; }
    CharacterIds get_mainCharacterIds() const override { return {}; }
    CharacterIds get_unisonCharacterIds() const override { return {}; }
    Owned getMainCharacter(lang::Int) const override { return nullptr; }
    Owned getUnisonCharacter(lang::Int) const override { return nullptr; }
    Owned getLeaderCharacter() const override { return nullptr; }
    vavuzav::common::data::party::BattlePower getBattlePower() const override { throw lang::TextError("not asked"); }
    vavuzav::common::data::party::BattleParty getBattleParty() const override { throw lang::TextError("not asked"); }
    std::shared_ptr<const vavuzav::common::data::party::BattlePartyLogic> getBattlePartyPeek() const override {
      throw lang::TextError("not asked");
    }
  } party;
  row.battle_startable_party_limit_member_min = lang::Some(2);
  EXPECT_FALSE(make(Kind::Normal{row}).isStartable(player, party));
  row.battle_startable_party_limit_member_min = lang::Some(1);
  EXPECT_TRUE(make(Kind::Normal{row}).isStartable(player, party));
  // Tutorials and skill previews have no startable logic: always startable.
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  preview.battle_field_data_id.value = "fd_preview";
  EXPECT_TRUE(make(Kind::Tutorial{tutorialRow()}).getStartableLogic().isNone());
  EXPECT_TRUE(make(Kind::Tutorial{tutorialRow()}).isStartable(player, party));
  EXPECT_TRUE(make(Kind::SkillPreview{preview, lang::None, false}).isStartable(player, party));
}

namespace assist = battle::assist;

// Answers every ask with one prepared multiball and keeps what it was asked.
class RecordingAssistFactory final : public assist::AssistCharacterFactory {
 public:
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
    asks.push_back({spawner, cutinId, characterId, level, skillLevel, extra, ready, appear, disappear});
    return std::make_shared<const assist::SummonsMultiball>(answer);
  }
  assist::SummonsMultiball answer;
  mutable std::vector<Ask> asks;
};

battle::BattleAssistCharacterValues assistRecord(const std::string& id, lang::Int level) {
  battle::BattleAssistCharacterValues v;
  v.cutin_id = 3;
  v.character_id = id;
  v.level = level;
  return v;
}

TEST_F(Definition, AssistCharacterComesFromTheBattleOrOddsRow) {
  auto factory = std::make_shared<RecordingAssistFactory>();
  row.battle_assist_character = lang::Some(assistRecord("helper", 40));
  vavuzav::common::data::quest::event::DailyEventQuestValues daily;
  vavuzav::common::data::quest::event::DailyEventQuestOddsValues odds;
  odds.battle_field_data_id.value = "fd_odds";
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
    d.assistCharacterFactory = factory;
    factory->asks.clear();
    const auto got = d.getAssistCharacter();
    EXPECT_EQ(got.isSome(), c.asked != nullptr) << c.name;
    ASSERT_EQ(factory->asks.size(), c.asked ? 1U : 0U) << c.name;
    if (c.asked) {
      EXPECT_EQ(factory->asks[0].characterId, c.asked) << c.name;
    }
  }
  // A battle row without an assist character has none.
  row.battle_assist_character = lang::None;
  EXPECT_TRUE(make(Kind::Normal{row}).getAssistCharacter().isNone());
}

TEST_F(Definition, AssistCharacterAsksTheFactoryAnewWithTheRowsValues) {
  auto factory = std::make_shared<RecordingAssistFactory>();
  // Skill level floor(min(5, (level + 0.05) * 0.05 + 1)).
  const struct {
    lang::Int level;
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
    EXPECT_NE(first.get().get(), second.get().get()) << "a new source on every call";
    const auto& ask = factory->asks[0];
    EXPECT_EQ(ask.spawner, assist::SquadSpawnerKind::AssistCharacter);
    EXPECT_EQ(ask.cutinId, 3);
    EXPECT_EQ(ask.level, c.level);
    EXPECT_EQ(ask.skillLevel, c.skillLevel) << c.level;
    EXPECT_TRUE(ask.extra.isNone());
  }
  const std::string effect = "battle/effect/skill_general/multiball/multiball_assist_effect/";
  const auto& ask = factory->asks[0];
  ASSERT_TRUE(ask.ready.is<assist::MultiballReadyEffectKind::E2>());
  const auto& three = ask.ready.as<assist::MultiballReadyEffectKind::E2>();
  EXPECT_EQ(three.p0, effect + "multiball_assist_effect_ready_generation");
  EXPECT_EQ(three.p1, effect + "multiball_assist_effect_ready_left");
  EXPECT_EQ(three.p2, effect + "multiball_assist_effect_ready_right");
  EXPECT_EQ(ask.appear, effect + "multiball_assist_effect_appear");
  EXPECT_EQ(ask.disappear, effect + "multiball_assist_effect_disappear");
}

TEST_F(Definition, AssistCharacterBookingsOfBothWalks) {
  auto factory = std::make_shared<RecordingAssistFactory>();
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
    vztest::RecordingBuilder b;
    EXPECT_TRUE(vztest::raised<ClientError>([&] { d.leadingResolvePathCollection(player, b, 0); }));
    return b.lines;
  };
  const auto followingLines = [&] {
    vztest::RecordingBuilder b;
    EXPECT_TRUE(vztest::raised<ClientError>([&] { d.resolvePathCollection(player, b, 0, false); }));
    return b.lines;
  };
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
  full.b.joiningCutinInfo = lang::None;
  full.b.skillCutinVoicePaths.clear();
  full.b.effect1 = assist::MultiballReadyEffectKind::E1{"ready/one"};
  EXPECT_TRUE(leadingLines().empty());
  EXPECT_EQ(followingLines(),
            (std::vector<std::string>{"layout character/helper/pixelart/pixelart", "layout ready/one",
                                      "layout appear", "layout disappear",
                                      "character 100/character/helper/ui/cutin 1 bilinear",
                                      "layout battle/common/layer1/cutin_action_skill_assist_character_single"}));
}

}  // namespace

}  // namespace battleQuestLogicImplTest
