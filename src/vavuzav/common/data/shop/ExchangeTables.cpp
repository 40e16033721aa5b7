// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/shop/ExchangeTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::StarCrumbExchangeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::StarCrumbExchangeCostValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::RecuritMedalExchangeValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::RecuritMedalExchangeCostValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::BondTokenExchangeValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, StarCrumbExchangeTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, StarCrumbExchangeCostTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, RecuritMedalExchangeTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, RecuritMedalExchangeCostTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, BondTokenExchangeTable);
