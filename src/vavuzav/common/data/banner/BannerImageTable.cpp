// The cells of the banner image rows, instantiated here alone.
#include "vavuzav/common/data/banner/BannerImageTable.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::banner::BannerImageValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::banner, BannerImageTable);
