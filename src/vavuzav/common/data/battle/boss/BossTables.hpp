#pragma once
// The general boss tables and the weak-point marker sets (shared with
// funnels).
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/boss/GeneralBossValues.hpp"
#include "vavuzav/common/data/battle/enemy/BossWeakPointMarkerSetValues.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyLevelValues.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyStateValues.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyVariableValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::battle::boss {

// boss id -> level -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", GeneralBossTable, GeneralBossValues,
                      "/battle/boss/general_boss", std::string, lang::Int);
// boss id -> level row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", BossLevelTable, enemy::EnemyLevelValues,
                      "/battle/boss/boss_level", std::string);
// routine id -> subroutine id -> state id -> state row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", GeneralBossStateTable, enemy::GeneralEnemyStateValues,
                      "/battle/boss/general_boss_state", std::string, lang::Int, std::string);
// boss id -> level -> variable name -> variable row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", GeneralBossVariableTable, enemy::GeneralEnemyVariableValues,
                      "/battle/boss/general_boss_variable", std::string, lang::Int, std::string);
// marker set id -> the marker names of units 1 to 3
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.boss", BossWeakPointMarkerSetTable,
                      enemy::BossWeakPointMarkerSetValues, "/battle/boss/boss_weak_point_marker_set", std::string);

}  // namespace vavuzav::common::data::battle::boss

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::boss::GeneralBossValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::EnemyLevelValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::GeneralEnemyStateValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::GeneralEnemyVariableValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::BossWeakPointMarkerSetValues);
