#pragma once
// The quest tables of the daily events, keyed by event id, then by the
// quest's position in the event, and their odds tables, keyed by odds
// group, then by odds id. The loaded data's tools draw the odds of the
// quests the server has not drawn yet over them, so they sit below the
// other event quest tables.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/event/DailyEventQuestOddsValues.hpp"
#include "vavuzav/common/data/quest/event/DailyExpManaEventQuestValues.hpp"
#include "vavuzav/common/data/quest/event/DailyWeekEventQuestValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::event::quests {

// event id -> position -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", DailyExpManaEventQuestTable,
                      DailyExpManaEventQuestValues, "/quest/event/daily_exp_mana_event_quest", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", DailyWeekEventQuestTable, DailyWeekEventQuestValues,
                      "/quest/event/daily_week_event_quest", lang::Int, lang::Int);
// odds group id -> odds id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", DailyExpManaEventQuestOddsTable,
                      DailyEventQuestOddsValues, "/quest/event/daily_exp_mana_event_quest_odds", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", DailyWeekEventQuestOddsTable, DailyEventQuestOddsValues,
                      "/quest/event/daily_week_event_quest_odds", lang::Int, lang::Int);

}  // namespace vavuzav::common::data::quest::event::quests

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::DailyExpManaEventQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::DailyWeekEventQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::DailyEventQuestOddsValues);
