// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/shop/ShopTables.hpp"

// One line for each row type, matching the VZ_MASTER_ROW_CELLS_EXTERN lines at the end of the
// header; a row type added there needs its line here too. Eight row types serve ten tables,
// because the treasure, awaking-crystal and general shops share ShopProductValues.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::TreasureShopDiscountRateValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::ShopProductValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::SpecialPackShopValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::EventItemShopValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::ManaShopValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::BossCoinShopValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::SpecialPackShopRecommendValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::BossCoinShopCategoryValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, TreasureShopDiscountRateTable);
// One line for each table, even where the row type is shared. The recommendation list takes the
// same macro as the keyed tables.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, TreasureShopTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, SpecialPackShopTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, EventItemShopTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, ManaShopTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, AwakingCrystalCrumbExchangeTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, BossCoinShopTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, GeneralShopTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, SpecialPackShopRecommendTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::shop, BossCoinShopCategoryTable);
