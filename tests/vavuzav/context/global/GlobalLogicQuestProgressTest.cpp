// The facade's story progress over main chapters laid out by hand (the
// stage node to play next, its chapter or -1), its autoplay settings for
// the kinds that never run faster than X1, and the getters of titles,
// ability souls and default names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ClientErrorCode.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/common/data/battle/BattleAutoplayData.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/player/PlayerDefaultNameRepository.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/normal/single/MainChapterLogic.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"
#include "vavuzav/common/data/quest/support/SingleChapterWorld.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForOperationLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForSection.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace vavuzav::context::global {
namespace {

namespace s = common::data::quest::normal::single;
using common::data::battle::AutoSpeedLevel;
using common::data::quest::id::MultiQuestIdKind;
using common::data::quest::id::QuestIdGroupKind;
using common::data::quest::id::SingleQuestIdKind;

// Main chapters 1 (node 1: quest 1) and 2 (node 1: quests 1, 2; node 2:
// quest 1, and quest 2 opening at 5,000 ms) over a loaded player at 1,000 ms.
struct Progress : vztest::SingleChapterWorld {
  // The base's assets and the members below are already built when this body runs. The facade was
  // made over a default status and shares that status and the assets, so what is filled in here,
  // or changed later by a test, reaches it.
  Progress() {
    putChapters<s::MainChapterTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainChapterValues>>{
        {{1}, chapter<s::MainChapterValues>("One")}, {{2}, chapter<s::MainChapterValues>("Two")}});
    putNodes<s::MainStageNodeTable>(std::vector<std::pair<std::vector<lang::Int>, s::MainStageNodeValues>>{
        {{1, 1}, node<s::MainStageNodeValues>("1-1")},
        {{2, 1}, node<s::MainStageNodeValues>("2-1")},
        {{2, 2}, node<s::MainStageNodeValues>("2-2")}});
    // A key is chapter, node, quest. The tests name the same quest by one number, chapter times
    // 1,000,000 plus node times 1,000 plus quest, so {2, 2, 1} is 2'002'001. Node ids are formed
    // alike: {2, 2} is 2'002.
    putQuests<s::MainQuestTable>(std::vector<std::pair<std::vector<lang::Int>, MainQuestValues>>{
        {{1, 1, 1}, quest<MainQuestValues>()},
        {{2, 1, 1}, quest<MainQuestValues>()},
        {{2, 1, 2}, quest<MainQuestValues>()},
        {{2, 2, 1}, quest<MainQuestValues>()},
        {{2, 2, 2}, quest<MainQuestValues>(5'000)}});
    common::data::save::LoadedData loaded;
    loaded.player = record;
    status->loadedData = lang::Some(std::move(loaded));
    status->miscData = lang::Some(common::data::localStore::StoredMiscData{});
    status->applicationOption = lang::Some(common::data::localStore::StoredApplicationOptionData{});
    // The clock stands 4,000 ms before quest 2'002'002 opens, which keeps that quest out of the
    // search until a row marks it cleared.
    status->currentTime = lang::Some(clock::ComplexTime(common::time::AppTime::make(1'000), 0));
  }
  // The body of a destructor runs before the members are destroyed, so the facade drops its kept
  // objects while the status, the record and the assets still exist.
  ~Progress() { global->clearCache(); }
  // Writes a finished main quest straight into the save record, under category 1 and with a high
  // score of 0. The loaded state holds the same record, so no reload is needed. The test clears
  // its quests before it first asks for progress.
  void clear(lang::Int questId) {
    record->questProgress[{1}][{questId}] = common::data::save::QuestProgress{lang::Some(0.0), true, lang::None};
  }
  std::shared_ptr<common::data::save::PlayerSaveData> record = std::make_shared<common::data::save::PlayerSaveData>();
  std::shared_ptr<reproduce::LogicStatus> status = std::make_shared<reproduce::LogicStatus>();
  // Must stay below status: members are initialised in declaration order, and this initialiser
  // passes status on.
  std::shared_ptr<GlobalLogic> global = std::make_shared<GlobalLogic>(status, assets);
};

// The search stays in the last chapter and walks its nodes from the latest back to the first one
// not cleared whole, then takes that node's first open quest not yet cleared. Quest 1'001'001 of
// chapter 1 is left uncleared in every row, yet the last row finds nothing.
TEST(GlobalLogicQuestProgressTest, NextStageNodeIsTheLatestNotClearedWithAQuestLeft) {
  struct Row {
    const char* name;
    std::vector<lang::Int> cleared;
    lang::Int node;  // 0: none
    lang::Int quest;
    lang::Int chapter;
  };
  // In the second row node 2'002 still lacks quest 2'002'002, which is not open at 1,000 ms. The
  // search does not fall back to node 2'001, although both quests there are left, so the answer is
  // none and the chapter is -1. Once 2'002'002 is cleared too, the third row moves back to 2'001.
  const std::vector<Row> rows{
      {"nothing cleared", {}, 2'002, 2'002'001, 2},
      {"the last node's open quest cleared, the other not open yet", {2'002'001}, 2'002, 0, -1},
      {"the last node cleared whole", {2'002'001, 2'002'002}, 2'001, 2'001'001, 2},
      {"of the earlier node, the first quest not cleared", {2'002'001, 2'002'002, 2'001'001}, 2'001, 2'001'002, 2},
      {"every quest of the chapter cleared", {2'001'001, 2'001'002, 2'002'001, 2'002'002}, 0, 0, -1},
  };
  for (const auto& row : rows) {
    // A new world for each row keeps the clears and the facade's kept objects of one row out of
    // the next.
    Progress p;
    for (const lang::Int id : row.cleared) p.clear(id);
    // The last chapter comes from the tables and not from progress: it is 2 whether nothing or
    // everything is cleared.
    EXPECT_EQ(p.global->getLastMainChapter()->get_id(), 2) << row.name;
    const auto next = p.global->findNextStageNodeAndQuest();
    if (row.quest == 0) {
      EXPECT_TRUE(next.isNone()) << row.name;
    } else {
      // The assertion has to end the test here, because the lines below read the value of an
      // option that would be none.
      ASSERT_TRUE(next.isSome()) << row.name;
      EXPECT_EQ(next.get().stageNode->get_stageNodeId(), row.node) << row.name;
      EXPECT_EQ(common::data::quest::id::QuestIdGroupKindTools::toAnyQuestId(next.get().quest->get_idGroup()),
                row.quest)
          << row.name;
    }
    EXPECT_EQ(p.global->getNextMainChapter(), row.chapter) << row.name;
  }
}

// Every view hands out the facade's kept player and quest repository.
TEST(GlobalLogicQuestProgressTest, TheViewsReachTheKeptObjects) {
  // The three references are base views of one facade object, so equal results mean that a view
  // hands on the kept object and does not build its own.
  Progress p;
  GlobalLogicForOperationLogic& overlay = *p.global;
  GlobalLogicForDataLogic& data = *p.global;
  GlobalLogicForSection& sections = *p.global;
  const auto player = p.global->get_player();
  EXPECT_EQ(overlay.get_player(), player);
  EXPECT_EQ(data.get_player(), player);
  EXPECT_EQ(sections.getPlayer(), player);
  EXPECT_EQ(sections.getQuestRepository(), p.global->getQuestRepository());
  EXPECT_EQ(vztest::clientErrorCode([&] { overlay.getTownContent(); }), 8250);
}

TEST(GlobalLogicQuestProgressTest, ProgressNeedsTheLoginAndTheTime) {
  // The time is still missing when the player is taken away, so the second code, 2000, shows that
  // the missing login is what getLastMainChapter reports, not the missing time (2025). The loaded
  // data itself stays in place; only its player is null.
  Progress p;
  p.status->currentTime = lang::None;
  EXPECT_EQ(vztest::clientErrorCode([&] { p.global->getNextMainChapter(); }), 2025);
  p.status->loadedData.get().player = nullptr;
  EXPECT_EQ(vztest::clientErrorCode([&] { p.global->getLastMainChapter(); }), 2000);
}

// Co-op and the kinds that never run faster than X1 lower a stored X2 to X1
// without asking the quest's rank; the button and skill mode come from the
// stored records.
TEST(GlobalLogicQuestProgressTest, AutoplayOfTheKindsAlwaysAtX1) {
  const std::vector<QuestIdGroupKind> quests{
      QuestIdGroupKind::Multi{MultiQuestIdKind::Normal{{1'001'001}}},
      QuestIdGroupKind::Single{SingleQuestIdKind::Tutorial{{3}}},
      QuestIdGroupKind::Single{SingleQuestIdKind::RankingEvent{{4'001}}},
      QuestIdGroupKind::Single{SingleQuestIdKind::TowerDungeonEvent{{5'001}}},
  };
  for (const auto& quest : quests) {
    // The three settings come from three places: the button from the loaded user option, the skill
    // mode from the application option, the speed from the misc data's entry for this quest. An
    // enabled skill mode comes out as AutoSkillMode{1}.
    Progress p;
    p.status->loadedData.get().userOption.auto_play = common::data::battle::AutoButtonMode::Enabled;
    p.status->applicationOption.get().autoSkillMode.enable = true;
    auto& stored = p.status->miscData.get().quest.quests;
    // Puts an empty map in place first, since the next line dereferences it and adds the quest's
    // entry.
    stored.emplace();
    (*stored)[common::data::quest::id::QuestIdGroupKindTools::toKey(quest)].auto_ = AutoSpeedLevel::X2;
    EXPECT_EQ(p.global->getAutoplayData(quest),
              common::data::battle::BattleAutoplayData(common::data::battle::AutoButtonMode::Enabled,
                                                       common::data::battle::AutoSkillMode{1}, AutoSpeedLevel::X1,
                                                       AutoSpeedLevel::X1))
        << lang::show(quest);
  }
}

// Any other single-play kind allows X2 once the player holds its best rank:
// practice battle 5 ranks SS from 1,000 points, A from 500.
TEST(GlobalLogicQuestProgressTest, AutoplayAllowsX2AtTheBestRank) {
  namespace q = common::data::quest;
  // A high score of 500 reaches the A limit but not the 800 of S, so the stored X2 is lowered to
  // X1. At 1,000 the SS limit is met exactly, which is enough to keep X2.
  const struct {
    const char* name;
    lang::Option<double> highScore;  // none: not cleared
    AutoSpeedLevel speed;
  } cases[] = {
      {"not cleared", lang::None, AutoSpeedLevel::X1},
      {"cleared at A", lang::Some(500.0), AutoSpeedLevel::X1},
      {"cleared at SS", lang::Some(1'000.0), AutoSpeedLevel::X2},
  };
  const QuestIdGroupKind quest = QuestIdGroupKind::Single{SingleQuestIdKind::Practice{{5}}};
  for (const auto& c : cases) {
    Progress p;
    // The battle row below names its field data by the id fd_main, so a row with that id is loaded
    // as well.
    q::battle::FieldDataValues field;
    field.field = "field_main";
    field.terrain = "tmx_main";
    field.zone = "zone_main";
    vztest::putTable<q::battle::FieldDataTable>(
        *p.assets,
        vztest::csvSource<q::battle::FieldDataValues>({"#id", "field", "terrain", "zone"}, {{{"fd_main"}, field}}));
    q::battle::BattleQuestValues row;
    row.battle_field_data_id.value = "fd_main";
    row.battle_rank_ss_score = 1'000;
    row.battle_rank_s_score = 800;
    row.battle_rank_a_score = 500;
    row.battle_rank_b_score = 200;
    q::practice::PracticeQuestValues practice;
    practice.kind = q::common::NormalQuestKind::Battle{row};
    practice.name = "Practice";
    // The header is the key column followed by the record's own field names, so the key "5" lands
    // under #id and the values line up with their fields.
    std::vector<std::string> names{"#id"};
    for (const auto name : q::practice::PracticeQuestValues::kFieldNames) names.emplace_back(name);
    vztest::putTable<q::practice::PracticeQuestTable>(
        *p.assets, vztest::csvSource<q::practice::PracticeQuestValues>(names, {{{"5"}, practice}}));
    // The case without a clear leaves the record with no entry for the quest at all, rather than
    // an entry without a score.
    if (c.highScore.isSome()) {
      p.record->questProgress[q::common::QuestCategory::PracticeQuest][{5}] =
          common::data::save::QuestProgress{c.highScore, true, lang::None};
    }
    auto& stored = p.status->miscData.get().quest.quests;
    stored.emplace();
    (*stored)[q::id::QuestIdGroupKindTools::toKey(quest)].auto_ = AutoSpeedLevel::X2;
    const auto data = p.global->getAutoplayData(quest);
    // The allowed level follows the rank alone, and the level in use is the stored X2 held down to
    // it, so the two agree in every case.
    EXPECT_EQ(data.allowedAutoSpeedLevel, c.speed) << c.name;
    EXPECT_EQ(data.autoSpeedLevel, c.speed) << c.name;
  }
}

// The default names are drawn from the status's generator: two statuses
// seeded alike draw the same names, and the draw moves the status's state.
TEST(GlobalLogicQuestProgressTest, DefaultNamesDrawFromTheStatusGenerator) {
  // Both worlds start from a default status, which is what makes their generators begin alike.
  Progress a;
  Progress b;
  asset::master::Table names;
  for (const auto* text : {"Ann", "Bo", "Cy", "Di", "Ed"}) {
    names.push_back(master::runtime::writeRecordRow(common::data::player::PlayerDefaultNameValues{text}));
  }
  for (auto* p : {&a, &b}) {
    p->assets->putNode<common::data::player::PlayerDefaultNameTable>(asset::master::MasterNode::leaf(names));
  }
  // This is a copy of the generator's state before any draw, kept for the comparison at the end.
  const auto before = a.status->random;
  std::vector<std::string> drawnA, drawnB;
  // The draws of the two worlds alternate, so the lists could hardly agree if they shared one
  // generator. Six draws from five names must also repeat at least one name.
  for (int i = 0; i < 6; ++i) {
    drawnA.push_back(a.global->getPlayerDefaultNameRepository()->getRandomName());
    drawnB.push_back(b.global->getPlayerDefaultNameRepository()->getRandomName());
  }
  EXPECT_EQ(drawnA, drawnB);
  EXPECT_NE(a.status->random, before);
}

}  // namespace
}  // namespace vavuzav::context::global
