#pragma once
// The bond-token exchange's products: those the server lists, with the
// player's counts, in display order (lower price, then lower equipment
// rarity, then lower equipment id); or every row of the table.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/exchange/ExchangeBondTokenInfoFwd.hpp"

namespace vavuzav::common::data::shop {

class BondTokenExchangeProductLogic;

class BondTokenExchangeProductRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.BondTokenExchangeProductRepository";

  explicit BondTokenExchangeProductRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : logicAssets_(std::move(logicAssets)) {}

  // Exactly the server's products, none filtered by period; 8601 for one
  // without a row here or in the equipment table.
  std::vector<std::shared_ptr<BondTokenExchangeProductLogic>> getProductsByRemoteResponse(
      const std::vector<remote::exchange::ExchangeBondTokenInfo>& list) const;
  std::shared_ptr<BondTokenExchangeProductLogic> getProduct(master::generated::EquipmentId id) const;
  // In table order, counts 0.
  std::vector<std::shared_ptr<BondTokenExchangeProductLogic>> getAllProducts() const;
  lang::Int compareByDisplayOrder(const BondTokenExchangeProductLogic& a, const BondTokenExchangeProductLogic& b) const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::shop
