// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/event/EventTables.hpp"

// These seven lines match the VZ_MASTER_ROW_CELLS_EXTERN lines at the end of the header, type for
// type and in the same order. A row type added to one list needs its line in the other. They stand
// outside any namespace, hence the full names.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::AdventEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::StoryEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::WorldStoryEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::ChallengeDungeonEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::DailyExpManaEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::DailyWeekEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::TowerDungeonEventValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, AdventEventTable);
// The namespace and the table's name are separate arguments here; together they must name a table
// that VZ_KEYED_MASTER_TABLE declares in the header.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, StoryEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, WorldStoryEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, ChallengeDungeonEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, DailyExpManaEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, DailyWeekEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, TowerDungeonEventTable);
