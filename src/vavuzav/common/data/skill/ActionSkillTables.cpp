// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::ActionSkillValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::skill::PowerFlipActionValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::skill::SkillReplaceStringValues);
