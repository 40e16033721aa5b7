// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/assist/AssistTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::AssistYakumonoValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::assist::AssistYakumonoLevelValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::assist::AssistAtkCurveValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::assist::AssistCutinValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::assist, AssistYakumonoTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::assist, AssistYakumonoLevelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::assist, AssistAtkCurveTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::assist, AssistCutinTable);
