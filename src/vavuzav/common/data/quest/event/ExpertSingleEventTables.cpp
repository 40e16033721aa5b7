// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/event/ExpertSingleEventTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::ExpertSingleEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::ExpertSingleEventCampaignValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::ExpertSingleEventQuestFolderValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, ExpertSingleEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, ExpertSingleEventCampaignTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, ExpertSingleEventQuestFolderTable);
