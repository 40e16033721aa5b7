// The game-system unlock rules over their table, and the facade's answers
// from them: a system opens with the row's rank and cleared main quest, a
// system without a row is open, a locked one shows its row's message,
// every one is locked during the tutorial; the analytics tokens come from
// their table by key.
#include "vavuzav/common/data/gameSystem/GameSystemUnlockRepository.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ClientErrorCode.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialProgressKind.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/ServiceTables.hpp"

namespace vavuzav::common::data::gameSystem {
namespace {

using master::generated::AdjustEventTable;
using master::generated::AdjustEventValues;
using master::generated::GameSystemUnlockTable;
using master::generated::GameSystemUnlockValues;

template <class Table, class Row>
void putRows(vztest::AbilityAssets& assets, const std::vector<std::pair<std::string, Row>>& rows) {
  std::vector<std::string> names{"#id"};
  for (const auto name : Row::kFieldNames) names.emplace_back(name);
  std::vector<std::pair<std::vector<std::string>, Row>> keyed;
  for (const auto& [key, row] : rows) keyed.push_back({{key}, row});
  assets.put<Table>(vztest::csvSource<Row>(names, keyed));
}

// Ranks 1 to 3 at 0, 100 and 200 points; the tower opens at rank 3, the
// boss battles once main quest 1001002 is cleared, the dungeon needs both.
struct Unlocks : vztest::PlayerWorld {
  Unlocks() {
    vztest::putRanks(*assets, {{1, 0, 10, 0}, {2, 100, 20, 0}, {3, 200, 30, 0}});
    putRows<GameSystemUnlockTable, GameSystemUnlockValues>(
        *assets, {{"tower_dungeon", {3, 0, "rank 3 opens it"}},
                  {"boss_battle", {0, 1001002, "clear 1-2 first"}},
                  {"challenge_dungeon", {2, 1001002, "rank 2 and 1-2"}}});
    clock->set(0);
  }
  void clear(lang::Int quest) {
    save->questProgress[quest::common::QuestCategory::MainQuest][{quest}] = save::QuestProgress{lang::None, true, lang::None};
  }
  bool open(std::string_view name) const { return rules.isGameSystemUnlocked(*player, name, time::AppTime::make(0)); }
  GameSystemUnlockRepository rules{assets};
};

TEST(GameSystemUnlockRepository, ASystemOpensWithItsRowsRankAndClearedQuest) {
  const struct {
    const char* name;
    lang::Int points;
    std::vector<lang::Int> cleared;
    bool tower, boss, dungeon;
  } cases[] = {
      {"a new player", 0, {}, false, false, false},
      {"rank 2", 100, {}, false, false, false},
      {"rank 2, 1-2 cleared", 100, {1001002}, false, true, true},
      {"rank 3, 1-1 cleared only", 200, {1001001}, true, false, false},
      {"rank 1, 1-2 cleared", 0, {1001002}, false, true, false},
  };
  for (const auto& c : cases) {
    Unlocks u;
    u.save->userInfo.rank_point = {c.points};
    for (const auto q : c.cleared) u.clear(q);
    EXPECT_EQ(u.open("tower_dungeon"), c.tower) << c.name;
    EXPECT_EQ(u.open("boss_battle"), c.boss) << c.name;
    EXPECT_EQ(u.open("challenge_dungeon"), c.dungeon) << c.name;
    EXPECT_TRUE(u.open("event")) << c.name;  // no row: open
  }
}

TEST(GameSystemUnlockRepository, ALockedSystemShowsItsRowsMessage) {
  Unlocks u;
  EXPECT_EQ(u.rules.getStillLockedMessage("boss_battle"), "clear 1-2 first");
  EXPECT_EQ(u.rules.getStillLockedMessage("event"), "");
  EXPECT_TRUE(u.rules.namesGameSystem("tower_dungeon"));
  EXPECT_FALSE(u.rules.namesGameSystem("event"));
}

// The world's tables under a version the test moves, each table read counted.
struct VersionedTables final : master::runtime::ILogicAssetContainer {
  explicit VersionedTables(std::shared_ptr<vztest::AbilityAssets> of) : tables(std::move(of)) {}
  std::shared_ptr<master::runtime::MasterTable> getMasterTable(const master::runtime::MasterTableClass& c) const override {
    ++reads;
    return tables->getMasterTable(c);
  }
  std::shared_ptr<master::runtime::MasterTable> getMasterTableMaybe(
      const master::runtime::MasterTableClass& c) const override {
    ++reads;
    return tables->getMasterTableMaybe(c);
  }
  std::uint64_t masterTablesVersion() const override { return version; }
  std::shared_ptr<vztest::AbilityAssets> tables;
  std::uint64_t version = 1;
  mutable int reads = 0;
};

// A name's row is read once while the tables' version stands and again
// once it moves; the player's part is read at every call; a container
// without a version is read at every call.
TEST(GameSystemUnlockRepository, ARowIsKeptWhileTheTablesVersionStands) {
  Unlocks u;
  const auto tables = std::make_shared<VersionedTables>(u.assets);
  const GameSystemUnlockRepository rules(tables);
  const auto open = [&](std::string_view name) { return rules.isGameSystemUnlocked(*u.player, name, time::AppTime::make(0)); };
  EXPECT_FALSE(open("boss_battle"));
  EXPECT_EQ(rules.getStillLockedMessage("boss_battle"), "clear 1-2 first");
  EXPECT_TRUE(rules.namesGameSystem("tower_dungeon"));
  EXPECT_FALSE(rules.namesGameSystem("event"));
  EXPECT_EQ(tables->reads, 3);
  u.clear(1001002);
  EXPECT_TRUE(open("boss_battle"));  // the player anew, the row kept
  EXPECT_TRUE(rules.namesGameSystem("tower_dungeon"));
  EXPECT_FALSE(rules.namesGameSystem("event"));
  EXPECT_EQ(tables->reads, 3);
  // A new table: the kept rows stand until the version moves.
  putRows<GameSystemUnlockTable, GameSystemUnlockValues>(*u.assets, {{"event", {0, 1001003, "clear 1-3 first"}}});
  EXPECT_TRUE(rules.namesGameSystem("tower_dungeon"));
  tables->version = 2;
  EXPECT_FALSE(rules.namesGameSystem("tower_dungeon"));
  EXPECT_TRUE(open("boss_battle"));
  EXPECT_FALSE(open("event"));
  EXPECT_EQ(rules.getStillLockedMessage("event"), "clear 1-3 first");
  EXPECT_EQ(tables->reads, 6);
  // More names than the rows kept: each answer still the table's.
  for (const char* name : {"a", "b", "c", "d", "e", "event", "boss_battle"}) {
    EXPECT_EQ(rules.namesGameSystem(name), std::string_view(name) == "event") << name;
  }
  // No version: every call reads.
  tables->version = 0;
  const int before = tables->reads;
  EXPECT_FALSE(open("event"));
  EXPECT_FALSE(open("event"));
  EXPECT_EQ(tables->reads, before + 2);
}

TEST(GameSystemUnlockRepository, WithoutItsTableEverySystemIsOpen) {
  vztest::PlayerWorld w;
  vztest::putRanks(*w.assets, {{1, 0, 10, 0}});
  const GameSystemUnlockRepository rules(w.assets);
  EXPECT_TRUE(rules.isGameSystemUnlocked(*w.player, "boss_battle", time::AppTime::make(0)));
  EXPECT_EQ(rules.getStillLockedMessage("boss_battle"), "");
}

// The facade: before any login there is no player to ask for (2000);
// while the loaded data resume the tutorial every system is locked and
// neither the player nor the stored records are read (there are none);
// past it the rules answer for the player. The message and the analytics
// tokens come from the tables.
TEST(GameSystemUnlockRepository, TheFacadeAsksTheRulesForThePlayerOutsideTheTutorial) {
  Unlocks u;
  putRows<AdjustEventTable, AdjustEventValues>(*u.assets, {{"first_purchase", {"p3x9"}}});
  const auto status = std::make_shared<context::reproduce::LogicStatus>();
  const auto global = std::make_shared<context::global::GlobalLogic>(status, u.assets);
  EXPECT_EQ(vztest::clientErrorCode([&] { global->isGameSystemUnlocked("attention"); }), 2000);

  using Position = tutorial::StartTutorialProgressKind;
  save::LoadedData loaded;
  loaded.restoreState = save::restore::RestoreState::Tutorial{lang::Some(Position(Position::Full{{5}}))};
  status->loadedData = lang::Some(loaded);
  for (const char* name : {"attention", "event", "tower_dungeon"}) EXPECT_FALSE(global->isGameSystemUnlocked(name)) << name;

  status->loadedData.get().restoreState = save::restore::RestoreState::None{};
  status->loadedData.get().player = u.save;
  status->miscData = lang::Some(localStore::StoredMiscData{});
  status->applicationOption = lang::Some(localStore::StoredApplicationOptionData{});
  u.save->userInfo.rank_point = {200};
  EXPECT_TRUE(global->isGameSystemUnlocked("attention"));  // no row: open
  EXPECT_TRUE(global->isGameSystemUnlocked("tower_dungeon"));
  EXPECT_FALSE(global->isGameSystemUnlocked("boss_battle"));
  EXPECT_EQ(global->getGameSystemStillLockedMessage("boss_battle"), "clear 1-2 first");
  EXPECT_EQ(global->getGameSystemUnlockRepository(), global->getGameSystemUnlockRepository());  // cached
  EXPECT_EQ(global->getAdjustEventToken("first_purchase"), "p3x9");
  const auto e = vztest::raised<error::ClientError>([&] { global->getAdjustEventToken("no_such_event"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
  // The player model holds the facade.
  global->clearCache();
}

}  // namespace
}  // namespace vavuzav::common::data::gameSystem
