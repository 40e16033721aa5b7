#pragma once
// The trimmed images' table: image path -> where its stored part lies.
#include <string>

#include "vavuzav/common/data/asset/TrimmedImageValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::asset {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.asset", TrimmedImageTable, TrimmedImageValues, "/generated/trimmed_image",
                      std::string);

}  // namespace vavuzav::common::data::asset

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::asset::TrimmedImageValues);
