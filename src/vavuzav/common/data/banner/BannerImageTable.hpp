#pragma once
// The banner image table: the rows of one banner image id in table order.
#include "lang/Int.hpp"
#include "vavuzav/common/data/banner/BannerImageValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::banner {

// banner image id -> rows
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.banner", BannerImageTable, master::runtime::RowsOf<BannerImageValues>,
                      "/banner/banner_image", lang::Int);

}  // namespace vavuzav::common::data::banner

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::banner::BannerImageValues);
