// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::ActionSkillValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::skill::PowerFlipActionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::skill::SkillReplaceStringValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::skill, ActionSkillTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::skill, PowerFlipActionTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::skill, SkillReplaceStringTable);
