// The cells of the ability soul rows, in a source of their own: their trigger and
// content vocabularies make them the costliest rows to compile.
#include "vavuzav/common/data/ability/AbilityTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::ability::AbilitySoulValues);
