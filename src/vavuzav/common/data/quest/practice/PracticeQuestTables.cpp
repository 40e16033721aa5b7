// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::practice::PracticeQuestValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::practice, PracticeQuestTable);
