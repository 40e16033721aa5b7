/*
 * Declares six master tables, each binding a row type to a table path and to the types of its
 * keys, outermost key first. Code asks an asset container for a table by its type and looks a row
 * up through get_data().get(key), as DirectInstantItemSource does. Five tables take one text key;
 * the attack curve table takes a curve id and then a level. The speech group table yields a list
 * of rows for its key instead of one row. YakumonoTables.cpp holds the matching definitions.
 */
#pragma once
// The field gimmick tables: skill invokers, talking gimmicks and field items
// (the breakable blocks' are breakableBlock/BreakableBlockTables.hpp).
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/yakumono/SkillInvokerAtkCurveValues.hpp"
#include "vavuzav/common/data/battle/yakumono/SkillInvokerLevelValues.hpp"
#include "vavuzav/common/data/battle/yakumono/TalkyYakumonoSpeechGroupValues.hpp"
#include "vavuzav/common/data/battle/yakumono/TalkyYakumonoValues.hpp"
#include "vavuzav/master/generated/DirectInstantItemValues.hpp"
#include "vavuzav/master/generated/SkillInvokerValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/MasterPlaceholderCells.hpp"

namespace vavuzav::common::data::battle::yakumono {

// skill invoker id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono", SkillInvokerTable, master::generated::SkillInvokerValues,
                      "/battle/yakumono/skill_invoker", std::string);
// skill invoker id -> level row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono", SkillInvokerLevelTable, SkillInvokerLevelValues,
                      "/battle/yakumono/skill_invoker_level", std::string);
// curve id -> level -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono", SkillInvokerAtkCurveTable, SkillInvokerAtkCurveValues,
                      "/battle/yakumono/skill_invoker_atk_curve", std::string, lang::Int);
// field item id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono", DirectInstantItemTable,
                      master::generated::DirectInstantItemValues, "/battle/yakumono/direct_instant_item", std::string);
// talking gimmick id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono", TalkyYakumonoTable, TalkyYakumonoValues,
                      "/battle/yakumono/talky_yakumono", std::string);
// group id -> the group's rows in table order
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono", TalkyYakumonoSpeechGroupTable,
                      master::runtime::RowsOf<TalkyYakumonoSpeechGroupValues>,
                      "/battle/yakumono/talky_yakumono_speech_group", std::string);

}  // namespace vavuzav::common::data::battle::yakumono

// These lines stand outside the namespace, so each type is spelled from the outermost one. A row
// type added to a table above needs a line here and its partner in YakumonoTables.cpp.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::SkillInvokerValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::yakumono::SkillInvokerLevelValues);
// Cells belong to the row type alone, so the second key of this table makes no difference here.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::yakumono::SkillInvokerAtkCurveValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::DirectInstantItemValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::yakumono::TalkyYakumonoValues);
// The element type of the list is named, since RowsOf only gathers such rows.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::yakumono::TalkyYakumonoSpeechGroupValues);
