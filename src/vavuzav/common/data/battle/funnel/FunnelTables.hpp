#pragma once
// The funnel tables; funnels share the bosses' weak-point marker sets.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyLevelValues.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyStateValues.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyVariableValues.hpp"
#include "vavuzav/common/data/battle/funnel/GeneralFunnelValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::battle::funnel {

// funnel id -> level -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.funnel", GeneralFunnelTable, GeneralFunnelValues,
                      "/battle/boss/funnel/general_funnel", std::string, lang::Int);
// funnel id -> level row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.funnel", FunnelLevelTable, enemy::EnemyLevelValues,
                      "/battle/boss/funnel_level", std::string);
// routine id -> subroutine id -> state id -> state row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.funnel", GeneralFunnelStateTable, enemy::GeneralEnemyStateValues,
                      "/battle/boss/funnel/general_funnel_state", std::string, lang::Int, std::string);
// funnel id -> level -> variable name -> variable row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.funnel", GeneralFunnelVariableTable,
                      enemy::GeneralEnemyVariableValues, "/battle/boss/funnel/general_funnel_variable", std::string,
                      lang::Int, std::string);

}  // namespace vavuzav::common::data::battle::funnel

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::funnel::GeneralFunnelValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::EnemyLevelValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::GeneralEnemyStateValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::GeneralEnemyVariableValues);
