#pragma once
// The ability tables: each id's rules in row order, and the statue groups
// of the mana board's ability nodes.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/AbilitySoulValues.hpp"
#include "vavuzav/common/data/ability/AbilityStatueGroupValues.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerMasterValue.hpp"
#include "vavuzav/common/data/ability/AbilityValues.hpp"
#include "vavuzav/common/data/ability/LeaderAbilityValues.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContentMasterValue.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerMasterValue.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityCells.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/MasterPlaceholderCells.hpp"

namespace vavuzav::common::data::ability {

// ability id -> rows
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.ability", AbilityTable, master::runtime::RowsOf<AbilityValues>,
                      "/ability/ability", lang::Int);
// ability soul id -> rows
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.ability", AbilitySoulTable, master::runtime::RowsOf<AbilitySoulValues>,
                      "/ability/ability_soul", lang::Int);
// leader ability id -> rows
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.ability", LeaderAbilityTable, master::runtime::RowsOf<LeaderAbilityValues>,
                      "/ability/leader_ability", lang::Int);
// statue group id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.ability", AbilityStatueGroupTable, AbilityStatueGroupValues,
                      "/ability/ability_statue_group", std::string);

}  // namespace vavuzav::common::data::ability

// The rule rows hold the long master vocabularies (instant and lasting
// triggers and contents): their readers are compiled once, in
// AbilityTables.cpp, not in every file that names a table.
namespace vavuzav::master::runtime {
extern template class KeyedMasterTable<common::data::ability::AbilityTable,
                                       RowsOf<common::data::ability::AbilityValues>, lang::Int>;
extern template class KeyedMasterTable<common::data::ability::AbilitySoulTable,
                                       RowsOf<common::data::ability::AbilitySoulValues>, lang::Int>;
extern template class KeyedMasterTable<common::data::ability::LeaderAbilityTable,
                                       RowsOf<common::data::ability::LeaderAbilityValues>, lang::Int>;
}  // namespace vavuzav::master::runtime

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::ability::AbilityValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::ability::AbilitySoulValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::ability::LeaderAbilityValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::ability::AbilityStatueGroupValues);
// The rules' vocabularies are compiled each in a source of its own (their
// package's `...Cells.cpp`), so that no one file holds them all; the instant
// rules' two are declared in InstantAbilityCells.hpp.
VZ_MASTER_UNION_CELLS_EXTERN(vavuzav::common::data::ability::during::DuringAbilityTriggerMasterValue);
VZ_MASTER_UNION_CELLS_EXTERN(vavuzav::common::data::ability::during::CommonAbilityContentMasterValue);
VZ_MASTER_UNION_CELLS_EXTERN(vavuzav::common::data::ability::AbilityTriggerMasterValue);
