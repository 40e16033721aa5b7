/*
 * Binds the recruit-medal tables, currency, error and shortage result to the currency-exchange
 * templates, then names the resulting product and repository types.
 */
#pragma once
// The recruit-medal exchange: the exchange rules over its own tables.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/shop/CurrencyExchange.hpp"
#include "vavuzav/common/data/shop/ExchangeTables.hpp"
#include "vavuzav/common/data/shop/RecuritMedalExchangeKind.hpp"
#include "vavuzav/common/data/shop/RecuritMedalExchangePossibility.hpp"
#include "vavuzav/common/data/shop/RecuritMedalExchangeValues.hpp"

namespace vavuzav::common::data::shop {

// Never instantiated by the templates, which read its types, constants and static function by
// name; each has to keep its name for them to compile.
struct RecuritMedalExchangeFamily {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.RecuritMedalExchangeFamily";
  using Values = RecuritMedalExchangeValues;
  using Kind = RecuritMedalExchangeKind;
  using Possibility = RecuritMedalExchangePossibility;
  using ProductTable = RecuritMedalExchangeTable;
  using CostTable = RecuritMedalExchangeCostTable;
  static constexpr lang::Int kRarityErrorCode = 22004;
  // The price lookup appends the kind, then the rarity, so the text ends with an open label.
  static constexpr std::string_view kRarityErrorText = "招募勋章兑换对象必须为稀有度4以上 kind: ";
  // Returned only for a target that is still obtainable, as ownership is tested before the
  // balance.
  static constexpr Possibility kShortage = Possibility::RecuritMedalShortage;
  static lang::Int balanceOf(const player::PlayerLogic& player) { return player.get_recuritMedal(); }
};

using RecuritMedalExchangeProductLogic = CurrencyExchangeProductLogic<RecuritMedalExchangeFamily>;
using RecuritMedalExchangeProductRepository = CurrencyExchangeProductRepository<RecuritMedalExchangeFamily>;

}  // namespace vavuzav::common::data::shop
