// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/master/generated/ServiceTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::AdjustEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::GameSystemUnlockValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::master::generated, AdjustEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::master::generated, GameSystemUnlockTable);
