// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::bossBattle::BossBattleMultiPickupEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::bossBattle::BossBattleMultiPickupEventScheduleValues);
