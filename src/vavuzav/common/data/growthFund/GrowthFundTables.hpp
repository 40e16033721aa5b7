/*
 * Binds the growth-fund row type to its table path and integer key, giving the table type that
 * GrowthFundLogic fetches from the logic assets.
 */
#pragma once
// The growth-fund table: key -> one bonus row.
#include "lang/Int.hpp"
#include "vavuzav/common/data/growthFund/GrowthFundValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::growthFund {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.growthFund", GrowthFundTable, GrowthFundValues, "/growth_fund/growth_fund",
                      lang::Int);

}  // namespace vavuzav::common::data::growthFund

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::growthFund::GrowthFundValues);
