#pragma once
// The town contents of the home screen.
#include "lang/Int.hpp"
#include "vavuzav/common/data/town/TownContentValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::town {

// town content id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.town", TownContentTable, TownContentValues, "/town/town_content",
                      lang::Int);

}  // namespace vavuzav::common::data::town

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::town::TownContentValues);
