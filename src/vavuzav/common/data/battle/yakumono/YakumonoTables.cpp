// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::SkillInvokerValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::yakumono::SkillInvokerLevelValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::yakumono::SkillInvokerAtkCurveValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::DirectInstantItemValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::BreakableBlockValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::yakumono::TalkyYakumonoValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::battle::yakumono::TalkyYakumonoSpeechGroupValues);
