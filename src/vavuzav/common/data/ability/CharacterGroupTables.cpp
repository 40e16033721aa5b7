// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/ability/CharacterGroupTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::RaceValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::CharacterTagValues);
