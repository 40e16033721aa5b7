/*
 * Declares a separate type for each shop table, tying together its row type, its path and, for
 * keyed tables, the key type. The type is what code asks for: ShopProductRepository calls
 * getMasterTable with it and reads rows from get_data by key, or walks the keys to list a shop.
 * Tables with the same row type thus stay apart, and an item number means something only together
 * with its table. ShopTables.cpp holds the matching definitions.
 */
#pragma once
// The shop tables, each product id -> row; the discount rates of the
// treasure shop; the special-pack recommendations, in table order; the
// boss-coin categories.
#include "lang/Int.hpp"
#include "vavuzav/common/data/shop/BossCoinShopCategoryValues.hpp"
#include "vavuzav/common/data/shop/BossCoinShopValues.hpp"
#include "vavuzav/common/data/shop/EventItemShopValues.hpp"
#include "vavuzav/common/data/shop/ManaShopValues.hpp"
#include "vavuzav/common/data/shop/ShopProductValues.hpp"
#include "vavuzav/common/data/shop/SpecialPackShopRecommendValues.hpp"
#include "vavuzav/common/data/shop/SpecialPackShopValues.hpp"
#include "vavuzav/common/data/shop/TreasureShopDiscountRateValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"
#include "vavuzav/master/runtime/ListMasterTable.hpp"

namespace vavuzav::common::data::shop {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", TreasureShopDiscountRateTable, TreasureShopDiscountRateValues,
                      "/shop/treasure_shop_discount_rate", lang::Int);
// Uses the shared row shape as it is, like the awaking-crystal and general shops below, so all
// three can be handed to ShopProductLogic without conversion.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", TreasureShopTable, ShopProductValues, "/shop/treasure_shop",
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", SpecialPackShopTable, SpecialPackShopValues,
                      "/shop/special_pack_shop", lang::Int);
// One table holds the items of all events; each row names its event, and the repository filters on
// that.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", EventItemShopTable, EventItemShopValues, "/shop/event_item_shop",
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", ManaShopTable, ManaShopValues, "/shop/mana_shop", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", AwakingCrystalCrumbExchangeTable, ShopProductValues,
                      "/shop/awaking_crystal_crumb_exchange", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", BossCoinShopTable, BossCoinShopValues, "/shop/boss_coin_shop",
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", GeneralShopTable, ShopProductValues, "/shop/general_shop",
                      lang::Int);
// A list without keys: isSpecialPackRecommended reads it from the front and looks at the period
// and pack ids of each row.
VZ_LIST_MASTER_TABLE("vavuzav.common.data.shop", SpecialPackShopRecommendTable, SpecialPackShopRecommendValues,
                     "/shop/special_pack_shop_recommend");
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", BossCoinShopCategoryTable, BossCoinShopCategoryValues,
                      "/shop/boss_coin_shop_category", lang::Int);

}  // namespace vavuzav::common::data::shop

// These stand outside the namespace and so name the row types in full. Each needs its counterpart
// in ShopTables.cpp.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::TreasureShopDiscountRateValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::ShopProductValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::SpecialPackShopValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::EventItemShopValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::ManaShopValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::BossCoinShopValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::SpecialPackShopRecommendValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::BossCoinShopCategoryValues);
