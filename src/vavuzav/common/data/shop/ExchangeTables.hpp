/*
 * Declares the five exchange tables, each tying a row type and an integer key to its asset path.
 * The extern lines at the end leave the row cells to be instantiated once in the matching source
 * file, so a table added here needs its row-cell and table-definition macros there too.
 */
#pragma once
// The star-crumb and recruit-medal exchanges' tables: product id -> row;
// cost kind (its index) -> prices by rarity; the bond-token exchange:
// equipment id -> row.
#include "lang/Int.hpp"
#include "vavuzav/common/data/shop/BondTokenExchangeValues.hpp"
#include "vavuzav/common/data/shop/RecuritMedalExchangeCostValues.hpp"
#include "vavuzav/common/data/shop/RecuritMedalExchangeValues.hpp"
#include "vavuzav/common/data/shop/StarCrumbExchangeCostValues.hpp"
#include "vavuzav/common/data/shop/StarCrumbExchangeValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::shop {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", StarCrumbExchangeTable, StarCrumbExchangeValues,
                      "/shop/star_crumb_exchange", lang::Int);
// The exchange templates look a price row up by the index of the product's kind, so reordering the
// alternatives of that kind would pick another row's prices unless the table's keys move with
// them.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", StarCrumbExchangeCostTable, StarCrumbExchangeCostValues,
                      "/shop/star_crumb_exchange_cost", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", RecuritMedalExchangeTable, RecuritMedalExchangeValues,
                      "/shop/recurit_medal_exchange", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", RecuritMedalExchangeCostTable, RecuritMedalExchangeCostValues,
                      "/shop/recurit_medal_exchange_cost", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.shop", BondTokenExchangeTable, BondTokenExchangeValues,
                      "/shop/bond_token_exchange", lang::Int);

}  // namespace vavuzav::common::data::shop

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::StarCrumbExchangeValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::StarCrumbExchangeCostValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::RecuritMedalExchangeValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::RecuritMedalExchangeCostValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::shop::BondTokenExchangeValues);
