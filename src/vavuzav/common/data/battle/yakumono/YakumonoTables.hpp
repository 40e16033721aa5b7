#pragma once
// The field gimmick tables whose rows name action programs.
#include <string>

#include "vavuzav/master/generated/BreakableBlockValues.hpp"
#include "vavuzav/master/generated/DirectInstantItemValues.hpp"
#include "vavuzav/master/generated/SkillInvokerValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::battle::yakumono {

// skill invoker id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono", SkillInvokerTable, master::generated::SkillInvokerValues, "/battle/yakumono/skill_invoker",
                      std::string);
// field item id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono", DirectInstantItemTable, master::generated::DirectInstantItemValues,
                      "/battle/yakumono/direct_instant_item", std::string);
// block id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.yakumono", BreakableBlockTable, master::generated::BreakableBlockValues,
                      "/battle/yakumono/breakable_block", std::string);

}  // namespace vavuzav::common::data::battle::yakumono
