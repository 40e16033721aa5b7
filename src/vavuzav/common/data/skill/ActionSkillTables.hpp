#pragma once
// The action skill table.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/master/generated/ActionSkillValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::skill {

// action skill id -> evolution step -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.skill", ActionSkillTable, master::generated::ActionSkillValues, "/skill/action_skill", std::string,
                      lang::Int);

}  // namespace vavuzav::common::data::skill
