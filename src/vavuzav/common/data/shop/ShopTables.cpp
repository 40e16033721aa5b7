// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/shop/ShopTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::TreasureShopDiscountRateValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::ShopProductValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::SpecialPackShopValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::EventItemShopValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::ManaShopValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::BossCoinShopValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::SpecialPackShopRecommendValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::shop::BossCoinShopCategoryValues);
