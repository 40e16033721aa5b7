#pragma once
// The device models for which the options start with the weight-saving
// mode on.
#include <string>

#include "vavuzav/common/data/option/WeightSavingModeValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::option {

// device model name (without blanks) -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.option", WeightSavingModeTable, WeightSavingModeValues,
                      "/config/weight_saving_mode", std::string);

}  // namespace vavuzav::common::data::option

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::option::WeightSavingModeValues);
