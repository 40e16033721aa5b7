// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/event/quests/DailyEventQuestTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::DailyExpManaEventQuestValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::DailyWeekEventQuestValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::DailyEventQuestOddsValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, DailyExpManaEventQuestTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, DailyWeekEventQuestTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, DailyExpManaEventQuestOddsTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, DailyWeekEventQuestOddsTable);
