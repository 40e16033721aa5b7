// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::zone::ZoneValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::zone::ZoneActionValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::zone, ZoneTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::zone, ZoneActionTable);
