#pragma once
// The zones of a floor by zone id, keyed by zone index in zone order; and
// the scripted actions of those zones, the rows of each zone in stored
// order. A zone's index is also the name of its object layer in the
// floor's terrain map.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/zone/ZoneActionValues.hpp"
#include "vavuzav/common/data/battle/zone/ZoneValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::battle::zone {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.zone", ZoneTable, ZoneValues, "/battle/zone", std::string, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.battle.zone", ZoneActionTable, master::runtime::RowsOf<ZoneActionValues>,
                      "/battle/zone_action", std::string, lang::Int);

}  // namespace vavuzav::common::data::battle::zone

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::zone::ZoneValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::battle::zone::ZoneActionValues);
