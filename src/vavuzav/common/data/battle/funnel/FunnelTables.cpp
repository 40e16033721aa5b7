// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/funnel/FunnelTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::funnel::GeneralFunnelValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::funnel, GeneralFunnelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::funnel, FunnelLevelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::funnel, GeneralFunnelStateTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::funnel, GeneralFunnelVariableTable);
