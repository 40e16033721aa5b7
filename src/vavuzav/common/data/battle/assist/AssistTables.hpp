/*
 * Declares four keyed master tables for assist gimmicks, each tying a row type to a master path
 * and key types. Three are keyed directly by assist character id; the attack curve table is keyed
 * by a curve id, which a reader takes from the character's level row, so that row has to be
 * fetched first. The table definitions and row cells declared here are instantiated in
 * AssistTables.cpp.
 */
#pragma once
// The assist gimmick tables.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/assist/AssistAtkCurveValues.hpp"
#include "vavuzav/common/data/battle/assist/AssistCutinValues.hpp"
#include "vavuzav/common/data/battle/assist/AssistYakumonoLevelValues.hpp"
#include "vavuzav/master/generated/AssistYakumonoValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/MasterPlaceholderCells.hpp"

namespace vavuzav::common::data::battle::assist {

// assist character id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.assist", AssistYakumonoTable, master::generated::AssistYakumonoValues,
                      "/battle/assist/assist_yakumono", std::string);
// assist character id -> level row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.assist", AssistYakumonoLevelTable, AssistYakumonoLevelValues,
                      "/battle/assist/assist_yakumono_level", std::string);
// curve id -> level -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.assist", AssistAtkCurveTable, AssistAtkCurveValues,
                      "/battle/assist/assist_atk_curve", std::string, lang::Int);
// assist character id -> cut-in id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.assist", AssistCutinTable, AssistCutinValues,
                      "/battle/assist/assist_cutin", std::string, lang::Int);

}  // namespace vavuzav::common::data::battle::assist

// These four lines pair one to one with the VZ_MASTER_ROW_CELLS lines in AssistTables.cpp, so a
// new row type needs both. They stand outside the namespace and therefore name each row type in
// full.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::AssistYakumonoValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::assist::AssistYakumonoLevelValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::assist::AssistAtkCurveValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::assist::AssistCutinValues);
