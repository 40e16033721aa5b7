// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/option/WeightSavingModeTable.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::option::WeightSavingModeValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::option, WeightSavingModeTable);
