/*
 * Declares the three master tables from which an expert single event is read. Event and folder
 * rows are found directly by their ids. Campaign rows are keyed by an id of their own, so finding
 * those of an event means walking the keys and comparing each row's event id.
 */
#pragma once
// The expert single events, keyed by event id; their campaigns, keyed by
// campaign id; their quest folders, keyed by event id, then folder id.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventCampaignValues.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventQuestFolderValues.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::event {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", ExpertSingleEventTable, ExpertSingleEventValues,
                      "/quest/event/expert_single_event", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", ExpertSingleEventCampaignTable,
                      ExpertSingleEventCampaignValues, "/quest/event/expert_single_event_campaign", lang::Int);
// The two key types make two levels: get(eventId) yields the event's map of folders, and
// get(folderId) on that map yields the row.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", ExpertSingleEventQuestFolderTable,
                      ExpertSingleEventQuestFolderValues, "/quest/event/expert_single_event_quest_folder", lang::Int,
                      lang::Int);

}  // namespace vavuzav::common::data::quest::event

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::ExpertSingleEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::ExpertSingleEventCampaignValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::ExpertSingleEventQuestFolderValues);
