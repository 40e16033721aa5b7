// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/boxGacha/BoxGachaTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::boxGacha::BoxGachaValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::boxGacha::BoxValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::boxGacha::BoxRewardValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::boxGacha, BoxGachaTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::boxGacha, BoxTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::boxGacha, BoxRewardTable);
