#pragma once
// The quests of the ranking events, keyed by event id, then by the quest's
// index in the event.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/event/RankingEventSingleQuestValues.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::event::quests {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", RankingEventSingleQuestTable,
                      RankingEventSingleQuestValues, "/quest/event/ranking_event_single_quest", lang::Int, lang::Int);

}  // namespace vavuzav::common::data::quest::event::quests

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::RankingEventSingleQuestValues);
