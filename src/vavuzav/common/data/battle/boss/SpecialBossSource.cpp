// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/boss/SpecialBossSource.hpp"

// Each row type named here has its VZ_MASTER_ROW_CELLS_EXTERN partner at the end of the header; a
// new row type needs both lines.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::boss::KrakenValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::boss::OrochiValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::boss::ConductorValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::boss::TouyakirenCeoValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::boss::WaterSphereValues);
// No boss source alias uses this row, yet its table is declared with the others and needs its
// cells too.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::boss::WaterSphereMicronucleusValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, KrakenTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, OrochiTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, ConductorTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, TouyakirenCeoTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, WaterSphereTable);
// Keyed by the micronucleus id alone, unlike the boss tables above with their id and level.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, WaterSphereMicronucleusTable);
