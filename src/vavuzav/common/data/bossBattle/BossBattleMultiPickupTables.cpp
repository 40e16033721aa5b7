// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::bossBattle::BossBattleMultiPickupEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::bossBattle::BossBattleMultiPickupEventScheduleValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::bossBattle, BossBattleMultiPickupEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::bossBattle, BossBattleMultiPickupEventScheduleTable);
