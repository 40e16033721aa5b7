// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::zako::GeneralZakoValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::zako, GeneralZakoTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::zako, ZakoLevelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::zako, GeneralZakoStateTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::zako, GeneralZakoVariableTable);
