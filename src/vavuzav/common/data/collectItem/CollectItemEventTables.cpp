// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/collectItem/CollectItemEventTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::collectItem::CollectItemEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::collectItem::CollectItemEventQuestRelationValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::collectItem::CollectItemEventRewardRelationValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::collectItem, CollectItemEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::collectItem, CollectItemEventQuestRelationTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::collectItem, CollectItemEventRewardRelationTable);
