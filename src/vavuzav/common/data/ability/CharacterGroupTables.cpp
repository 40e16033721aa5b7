// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/ability/CharacterGroupTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::RaceValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::CharacterTagValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::ability, RaceTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::ability, CharacterTagTable);
