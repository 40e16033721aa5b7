/*
 * Declares the four master tables from which ZakoSource::readRows assembles a small enemy. The key
 * types listed after each path set how deeply a table is nested, so a lookup needs one get per
 * key: ZakoLevelTable has one key, while the state table has three. The values row links to the
 * state table through its routine_id; the other tables start from the zako id.
 */
#pragma once
// The small-enemy tables.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyLevelValues.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyStateValues.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemyVariableValues.hpp"
#include "vavuzav/common/data/battle/zako/GeneralZakoValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::battle::zako {

// zako id -> level -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.zako", GeneralZakoTable, GeneralZakoValues,
                      "/battle/zako/general_zako", std::string, lang::Int);
// zako id -> level row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.zako", ZakoLevelTable, enemy::EnemyLevelValues,
                      "/battle/zako/zako_level", std::string);
// routine id -> subroutine id -> state id -> state row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.zako", GeneralZakoStateTable, enemy::GeneralEnemyStateValues,
                      "/battle/zako/general_zako_state", std::string, lang::Int, std::string);
// zako id -> level -> variable name -> variable row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.zako", GeneralZakoVariableTable, enemy::GeneralEnemyVariableValues,
                      "/battle/zako/general_zako_variable", std::string, lang::Int, std::string);

}  // namespace vavuzav::common::data::battle::zako

// The matching instantiation of this row type is in ZakoTables.cpp, so files that include this
// header share a single copy of its cells.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::zako::GeneralZakoValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::EnemyLevelValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::GeneralEnemyStateValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::enemy::GeneralEnemyVariableValues);
