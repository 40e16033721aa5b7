// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/boss/BossTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::boss::GeneralBossValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::EnemyLevelValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::GeneralEnemyStateValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::GeneralEnemyVariableValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::enemy::BossWeakPointMarkerSetValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, GeneralBossTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, BossLevelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, GeneralBossStateTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, GeneralBossVariableTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::boss, BossWeakPointMarkerSetTable);
