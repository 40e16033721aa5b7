// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/boxGacha/BoxGachaTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::boxGacha::BoxGachaValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::boxGacha::BoxValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::boxGacha::BoxRewardValues);
