// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/shop/ExchangeTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::StarCrumbExchangeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::StarCrumbExchangeCostValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::RecuritMedalExchangeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::RecuritMedalExchangeCostValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::BondTokenExchangeValues);
