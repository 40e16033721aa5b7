#pragma once
// The breakable blocks' tables: the blocks, their levels and their states
// (the enemies' level and state rows).
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyLevelValues.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyStateValues.hpp"
#include "vavuzav/master/generated/BreakableBlockValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/MasterPlaceholderCells.hpp"

namespace vavuzav::common::data::battle::yakumono::breakableBlock {

// block id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono.breakableBlock", BreakableBlockTable,
                      master::generated::BreakableBlockValues, "/battle/yakumono/breakable_block", std::string);
// block id -> level row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono.breakableBlock", BreakableBlockLevelTable,
                      enemy::EnemyLevelValues, "/battle/yakumono/breakable_block_level", std::string);
// routine id -> subroutine id -> state id -> state row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono.breakableBlock", BreakableBlockStateTable,
                      enemy::GeneralEnemyStateValues, "/battle/yakumono/breakable_block_state", std::string, lang::Int,
                      std::string);

}  // namespace vavuzav::common::data::battle::yakumono::breakableBlock

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::BreakableBlockValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::EnemyLevelValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::GeneralEnemyStateValues);
