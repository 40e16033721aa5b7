/*
 * Abstract read-only view of an exchange product, giving its price, remaining stock, period and
 * whether a player can pay, without the calls that change its count.
 */
#pragma once
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::shop {

// What the bond-token exchange scene reads of a product.
class BondTokenExchangeProductPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.BondTokenExchangeProductPeek";
  virtual ~BondTokenExchangeProductPeek() = default;
  virtual bool hasPlayerEnoughCost(const player::PlayerPeek& player) const = 0;
  // Can be negative, so test for <= 0 to find a sold-out product.
  virtual lang::Int get_stock() const = 0;
  virtual time::AppTime get_startTime() const = 0;
  virtual time::AppTime get_endTime() const = 0;
  virtual lang::Int get_cost() const = 0;
};

}  // namespace vavuzav::common::data::shop
