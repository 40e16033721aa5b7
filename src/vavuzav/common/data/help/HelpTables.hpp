#pragma once
// The help table: help id -> one entry, in table order.
#include <string>

#include "vavuzav/common/data/help/HelpValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::help {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.help", HelpTable, HelpValues, "/help/help", std::string);

}  // namespace vavuzav::common::data::help

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::help::HelpValues);
