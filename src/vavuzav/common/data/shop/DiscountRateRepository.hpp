#pragma once
// The treasure shop's discounts by the id the server names in a product
// record; 8601 for an id without a row.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::shop {

class DiscountRateRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.DiscountRateRepository";
  explicit DiscountRateRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : logicAssets_(std::move(logicAssets)) {}

  std::string getDiscountTagImageAssetPath(lang::Int discountId) const;
  double getDiscountRate(lang::Int discountId) const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::shop
