/*
 * Defines the template that writes chapter, stage node and quest rows into the world's assets, and
 * instantiates it for a fixed list of tables. Typed rows with number keys are turned into a list
 * of column names and text keys, then stored as one table. As the template's body is visible only
 * here, a test can link against just the pairs listed at the end.
 */
#include "vavuzav/common/data/quest/support/SingleChapterWorld.hpp"

#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyEventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"

namespace vztest {

// Each row should carry as many keys as there are key names, in the same order, because nothing
// here compares the two. Unlike QuestRowAssets::putRows, this allows keys of several columns, with
// names chosen by the caller.
template <class Table, class Row>
void SingleChapterWorld::put(const std::vector<std::string>& keyNames,
                             const std::vector<std::pair<std::vector<lang::Int>, Row>>& rows) {
  std::vector<std::string> names = keyNames;
  // Field names are appended after the key names, giving the header of the whole row: keys first,
  // then the record's columns.
  for (const auto name : Row::kFieldNames) names.emplace_back(name);
  std::vector<std::pair<std::vector<std::string>, Row>> keyed;
  for (const auto& [keys, row] : rows) {
    std::vector<std::string> texts;
    // Keys are stored as text, so {3, 12} becomes {"3", "12"}.
    for (const lang::Int k : keys) texts.push_back(std::to_string(k));
    keyed.push_back({texts, row});
  }
  putTable<Table>(*assets, csvSource<Row>(names, keyed));
}

namespace {
namespace s = vavuzav::common::data::quest::normal::single;
namespace b = vavuzav::common::data::quest::normal::bossBattle;
namespace e = vavuzav::common::data::quest::event;
namespace eq = vavuzav::common::data::quest::event::quests;
}  // namespace

// Expands to an explicit instantiation, whose signature has to match the definition above. A test
// that uses a pair not listed below compiles but fails to link, so a new table needs its own line
// here. The closing semicolon comes from each use.
#define VZ_SINGLE_CHAPTER_PUT(T, R)                                                                       \
  template void SingleChapterWorld::put<T, R>(const std::vector<std::string>&,                            \
                                              const std::vector<std::pair<std::vector<lang::Int>, R>>&)
VZ_SINGLE_CHAPTER_PUT(s::MainChapterTable, s::MainChapterValues);
VZ_SINGLE_CHAPTER_PUT(s::ExChapterTable, s::ExChapterValues);
VZ_SINGLE_CHAPTER_PUT(s::MainStageNodeTable, s::MainStageNodeValues);
VZ_SINGLE_CHAPTER_PUT(s::ExStageNodeTable, s::ExStageNodeValues);
VZ_SINGLE_CHAPTER_PUT(s::MainStageNodePositionTable, s::MainStageNodePositionValues);
VZ_SINGLE_CHAPTER_PUT(s::ExStageNodePositionTable, s::ExStageNodePositionValues);
VZ_SINGLE_CHAPTER_PUT(s::MainQuestTable, s::MainQuestValues);
VZ_SINGLE_CHAPTER_PUT(s::ExQuestTable, s::ExQuestValues);
VZ_SINGLE_CHAPTER_PUT(b::BossBattleStageNodeTable, b::BossBattleStageNodeValues);
VZ_SINGLE_CHAPTER_PUT(b::BossBattleQuestTable, b::BossBattleQuestValues);
// For the event quests the table types come from the quests namespace and the row types from the
// event namespace around it.
VZ_SINGLE_CHAPTER_PUT(eq::AdventEventQuestTable, e::AdventEventQuestValues);
VZ_SINGLE_CHAPTER_PUT(eq::ChallengeDungeonEventQuestTable, e::ChallengeDungeonEventQuestValues);
VZ_SINGLE_CHAPTER_PUT(eq::DailyExpManaEventQuestTable, e::DailyExpManaEventQuestValues);
// The two daily odds tables share one row type, DailyEventQuestOddsValues. They still need a line
// each, since the table type is part of the instantiation.
VZ_SINGLE_CHAPTER_PUT(eq::DailyExpManaEventQuestOddsTable, e::DailyEventQuestOddsValues);
VZ_SINGLE_CHAPTER_PUT(eq::DailyWeekEventQuestTable, e::DailyWeekEventQuestValues);
VZ_SINGLE_CHAPTER_PUT(eq::DailyWeekEventQuestOddsTable, e::DailyEventQuestOddsValues);
VZ_SINGLE_CHAPTER_PUT(eq::ExpertSingleEventQuestTable, e::ExpertSingleEventQuestValues);
VZ_SINGLE_CHAPTER_PUT(eq::StoryEventSingleQuestTable, e::StoryEventSingleQuestValues);
VZ_SINGLE_CHAPTER_PUT(eq::TowerDungeonEventQuestTable, e::TowerDungeonEventQuestValues);
VZ_SINGLE_CHAPTER_PUT(eq::WorldStoryEventBossBattleQuestTable, e::WorldStoryEventBossBattleQuestValues);
VZ_SINGLE_CHAPTER_PUT(eq::WorldStoryEventQuestTable, e::WorldStoryEventQuestValues);
#undef VZ_SINGLE_CHAPTER_PUT

}  // namespace vztest
