#pragma once
// The multiball table: the characters a program summons.
#include "lang/Int.hpp"
#include "vavuzav/master/generated/MultiballValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::battle::multiball {

// multiball id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.multiball", MultiballTable, master::generated::MultiballValues,
                      "/battle/multiball/multiball", lang::Int);

}  // namespace vavuzav::common::data::battle::multiball

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::MultiballValues);
