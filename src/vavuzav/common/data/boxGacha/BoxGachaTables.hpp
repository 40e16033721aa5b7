#pragma once
// The box gacha tables: box gacha id -> row; box gacha id -> box id -> box;
// box gacha id -> box id -> reward id -> reward row.
#include "lang/Int.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaValues.hpp"
#include "vavuzav/common/data/boxGacha/BoxRewardValues.hpp"
#include "vavuzav/common/data/boxGacha/BoxValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::boxGacha {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.boxGacha", BoxGachaTable, BoxGachaValues, "/box_gacha/box_gacha", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.boxGacha", BoxTable, BoxValues, "/box_gacha/box", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.boxGacha", BoxRewardTable, BoxRewardValues, "/box_gacha/box_reward",
                      lang::Int, lang::Int, lang::Int);

}  // namespace vavuzav::common::data::boxGacha

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::boxGacha::BoxGachaValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::boxGacha::BoxValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::boxGacha::BoxRewardValues);
