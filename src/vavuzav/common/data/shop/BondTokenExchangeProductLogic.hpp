#pragma once
// One equipment offered for bond tokens, with the player's exchanges of it
// so far; the stock left follows from them and may fall below 0.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/shop/BondTokenExchangePossibility.hpp"
#include "vavuzav/common/data/shop/BondTokenExchangeProductPeek.hpp"
#include "vavuzav/common/data/shop/BondTokenExchangeValuesFwd.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/exchange/ExchangeBondTokenInfoFwd.hpp"

namespace vavuzav::common::data::shop {

class BondTokenExchangeProductLogic final : public BondTokenExchangeProductPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.shop.BondTokenExchangeProductLogic";

  // 8601 for an equipment without a row.
  BondTokenExchangeProductLogic(master::generated::EquipmentId id,
                                const master::runtime::ILogicAssetContainer& logicAssets);

  bool isWithinPeriod(time::AppTime now) const;
  bool hasPlayerEnoughCost(const player::PlayerPeek& player) const override;
  lang::Int get_stock() const override;
  time::AppTime get_startTime() const override;
  time::AppTime get_endTime() const override;
  lang::Int get_cost() const override;
  // No stock left, then not enough bond tokens.
  BondTokenExchangePossibility canBuy(const player::PlayerPeek& player) const;
  void applyResponse(const remote::exchange::ExchangeBondTokenInfo& record);
  void increasePurchaseNum(lang::Int n);

  const master::generated::EquipmentId id;
  const std::shared_ptr<const BondTokenExchangeValues> values;
  lang::Int totalPurchaseNum = 0;
};

}  // namespace vavuzav::common::data::shop
