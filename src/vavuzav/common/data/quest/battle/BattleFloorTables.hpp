#pragma once
// The tables a battle's floors are made from: the field data by field data
// id (field, terrain map, zone key), the floors of each tower in floor
// order, and the animation layouts of each field.
#include <string>

#include "vavuzav/common/data/quest/battle/FieldDataValues.hpp"
#include "vavuzav/common/data/quest/battle/FieldValues.hpp"
#include "vavuzav/common/data/quest/battle/FloorValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::battle {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.battle", FieldDataTable, FieldDataValues, "/battle/field_data",
                      std::string);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.battle", FloorTable, master::runtime::RowsOf<FloorValues>,
                      "/battle/floor", std::string);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.battle", FieldTable, FieldValues, "/battle/field", std::string);

}  // namespace vavuzav::common::data::quest::battle

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::battle::FieldDataValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::battle::FloorValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::battle::FieldValues);
