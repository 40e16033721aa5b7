// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/collectItem/CollectItemEventTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::collectItem::CollectItemEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::collectItem::CollectItemEventQuestRelationValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::collectItem::CollectItemEventRewardRelationValues);
