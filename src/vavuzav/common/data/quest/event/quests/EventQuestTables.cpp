// The cells of the rows of the advent, challenge dungeon, expert single and
// tower dungeon quest tables, instantiated here alone; the story events'
// tables are in EventQuestTablesStory.cpp, so that neither source compiles
// the readers of all seven.
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::AdventEventQuestValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::ChallengeDungeonEventQuestValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::ExpertSingleEventQuestValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::TowerDungeonEventQuestValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, AdventEventQuestTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, ChallengeDungeonEventQuestTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, ExpertSingleEventQuestTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, TowerDungeonEventQuestTable);
