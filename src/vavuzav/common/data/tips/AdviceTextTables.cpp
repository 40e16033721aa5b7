// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/tips/AdviceTextTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::tips::AdviceTextValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::tips::AdviceTextQuestGroupValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::tips, AdviceTextTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::tips, AdviceTextQuestGroupTable);
