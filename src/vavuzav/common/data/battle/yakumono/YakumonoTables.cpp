// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"

// The header names the same six row types in its VZ_MASTER_ROW_CELLS_EXTERN lines, so the two
// lists have to change together.
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::SkillInvokerValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::yakumono::SkillInvokerLevelValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::yakumono::SkillInvokerAtkCurveValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::DirectInstantItemValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::yakumono::TalkyYakumonoValues);
// Names the single row, not the RowsOf wrapper that the table holds.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::yakumono::TalkyYakumonoSpeechGroupValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono, SkillInvokerTable);
// Namespace and table name are separate arguments and together must name a table the header
// declares.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono, SkillInvokerLevelTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono, SkillInvokerAtkCurveTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono, DirectInstantItemTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono, TalkyYakumonoTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::battle::yakumono, TalkyYakumonoSpeechGroupTable);
