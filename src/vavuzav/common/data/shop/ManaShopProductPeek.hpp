#pragma once
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/shop/ShopProductPeek.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::shop {

// A mana product adds its recommendation period and the mana it gives.
class ManaShopProductPeek : public virtual ShopProductPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.ManaShopProductPeek";
  virtual bool isWithinRecommendPeriod(time::AppTime now) const = 0;
  virtual time::AppTime get_recommendStartTime() const = 0;
  virtual time::AppTime get_recommendEndTime() const = 0;
  virtual lang::Int get_purchaseCount() const = 0;
  virtual lang::Int get_additionalCount() const = 0;
};

}  // namespace vavuzav::common::data::shop
