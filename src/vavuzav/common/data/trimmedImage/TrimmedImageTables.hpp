#pragma once
// The trimmed-image table: image path -> where its stored part lies in the
// full image. The table is optional; a client without it shows every image
// as stored.
#include <string>

#include "vavuzav/master/generated/TrimmedImageValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::trimmedImage {

// image path -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.trimmedImage", TrimmedImageTable, master::generated::TrimmedImageValues,
                      "/generated/trimmed_image", std::string);

}  // namespace vavuzav::common::data::trimmedImage

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::master::generated::TrimmedImageValues);
