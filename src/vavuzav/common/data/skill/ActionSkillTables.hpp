#pragma once
// The skill tables: action skills, the power flips of the speciality types
// and the replacements of skill descriptions.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/skill/PowerFlipActionValues.hpp"
#include "vavuzav/common/data/skill/SkillReplaceStringValues.hpp"
#include "vavuzav/master/generated/ActionSkillValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/ListMasterTable.hpp"

namespace vavuzav::common::data::skill {

// action skill id -> evolution step -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.skill", ActionSkillTable, master::generated::ActionSkillValues,
                      "/skill/action_skill", std::string, lang::Int);
// power-flip id (the speciality type's) -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.skill", PowerFlipActionTable, PowerFlipActionValues,
                      "/skill/power_flip_action", std::string);
// the replacements, applied in this order
VZ_LIST_MASTER_TABLE("vavuzav.common.data.skill", SkillReplaceStringTable, SkillReplaceStringValues,
                     "/string/skill_replace_string");

}  // namespace vavuzav::common::data::skill

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::ActionSkillValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::skill::PowerFlipActionValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::skill::SkillReplaceStringValues);
