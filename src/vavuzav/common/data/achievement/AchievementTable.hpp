#pragma once
// The achievement table: achievement id -> row, in table order.
#include <string>

#include "vavuzav/common/data/achievement/AchievementValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::achievement {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.achievement", AchievementTable, AchievementValues,
                      "/achievement/achievement", std::string);

}  // namespace vavuzav::common::data::achievement

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::achievement::AchievementValues);
