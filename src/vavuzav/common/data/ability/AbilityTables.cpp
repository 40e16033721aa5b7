/*
 * Holds the compiled code of the ability tables, so that sources including the header need not
 * generate it again. The header's extern declarations and the definitions here go in pairs.
 */
#include "vavuzav/common/data/ability/AbilityTables.hpp"

namespace vavuzav::master::runtime {

// Each instantiation must match an extern template in the header, which stops other sources from
// instantiating these members themselves; dropping one leaves them with unresolved symbols at link
// time.
template class KeyedMasterTable<common::data::ability::AbilityTable, RowsOf<common::data::ability::AbilityValues>,
                                lang::Int>;
template class KeyedMasterTable<common::data::ability::AbilitySoulTable,
                                RowsOf<common::data::ability::AbilitySoulValues>, lang::Int>;
template class KeyedMasterTable<common::data::ability::LeaderAbilityTable,
                                RowsOf<common::data::ability::LeaderAbilityValues>, lang::Int>;

}  // namespace vavuzav::master::runtime

VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::AbilityStatueGroupValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::AbilityValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::AbilitySoulValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::LeaderAbilityValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::ability, AbilityTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::ability, AbilitySoulTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::ability, LeaderAbilityTable);
// Keyed by string with a single row per id; the header declares no extern template for its base,
// so none is instantiated above.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::ability, AbilityStatueGroupTable);
