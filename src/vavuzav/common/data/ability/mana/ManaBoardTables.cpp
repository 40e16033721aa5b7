// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/ability/mana/ManaBoardTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::mana::ManaNodeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::mana::ManaBoardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::mana::LevelRequiredManaNodeValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::ability::mana, ManaNodeTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::ability::mana, ManaBoardTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::ability::mana, LevelRequiredManaNodeTable);
