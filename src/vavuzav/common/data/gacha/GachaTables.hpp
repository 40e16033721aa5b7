#pragma once
// The gacha table: gacha id -> banner row.
#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::gacha {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.gacha", GachaTable, GachaValues, "/gacha/gacha", lang::Int);

}  // namespace vavuzav::common::data::gacha

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::gacha::GachaValues);
