/*
 * Binds the generic currency exchange templates to star crumbs at compile time. The family struct
 * holds only type aliases, constants and one static function, and serves as the template argument
 * that tells the shared code which tables, error texts and balance to use. The two aliases at the
 * end are the resulting concrete types.
 */
#pragma once
// The star-crumb exchange: the exchange rules over its own tables.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/shop/CurrencyExchange.hpp"
#include "vavuzav/common/data/shop/ExchangeTables.hpp"
#include "vavuzav/common/data/shop/StarCrumbExchangeKind.hpp"
#include "vavuzav/common/data/shop/StarCrumbExchangePossibility.hpp"
#include "vavuzav/common/data/shop/StarCrumbExchangeValues.hpp"

namespace vavuzav::common::data::shop {

struct StarCrumbExchangeFamily {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.StarCrumbExchangeFamily";
  using Values = StarCrumbExchangeValues;
  using Kind = StarCrumbExchangeKind;
  using Possibility = StarCrumbExchangePossibility;
  using ProductTable = StarCrumbExchangeTable;
  using CostTable = StarCrumbExchangeCostTable;
  static constexpr lang::Int kRarityErrorCode = 3256;
  // The text says that an exchange target must have rarity 4 or higher, and it ends in an open
  // "kind: " label.
  static constexpr std::string_view kRarityErrorText = "星之碎片兑换对象必须为稀有度4以上 kind: ";
  static constexpr Possibility kShortage = Possibility::StarCrumbShortage;
  static lang::Int balanceOf(const player::PlayerLogic& player) { return player.get_starCrumb(); }
};

using StarCrumbExchangeProductLogic = CurrencyExchangeProductLogic<StarCrumbExchangeFamily>;
using StarCrumbExchangeProductRepository = CurrencyExchangeProductRepository<StarCrumbExchangeFamily>;

}  // namespace vavuzav::common::data::shop
