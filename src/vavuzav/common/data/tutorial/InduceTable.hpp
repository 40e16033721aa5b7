#pragma once
// The induce prompts and the quest clears that open and close them.
#include <string>

#include "vavuzav/common/data/tutorial/InduceValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::tutorial {

// induce id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.tutorial", InduceTable, InduceValues, "/tutorial/induce", std::string);

}  // namespace vavuzav::common::data::tutorial

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::tutorial::InduceValues);
