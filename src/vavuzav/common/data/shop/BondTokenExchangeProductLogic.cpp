/*
 * Pairs a master table row, looked up once at construction, with a running count of the player's
 * exchanges. Stock is worked out from the two on each call, so a changed count shows in the next
 * canBuy. The period is a separate test that canBuy does not make.
 */
#include "vavuzav/common/data/shop/BondTokenExchangeProductLogic.hpp"

#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/shop/BondTokenExchangeValues.hpp"
#include "vavuzav/common/data/shop/ExchangeTables.hpp"
#include "vavuzav/remote/exchange/ExchangeBondTokenInfo.hpp"

namespace vavuzav::common::data::shop {

BondTokenExchangeProductLogic::BondTokenExchangeProductLogic(master::generated::EquipmentId equipmentId,
                                                             const master::runtime::ILogicAssetContainer& logicAssets)
    : id(equipmentId), values(logicAssets.getMasterTable<BondTokenExchangeTable>()->get_data().get(equipmentId.value)) {}

bool BondTokenExchangeProductLogic::isWithinPeriod(time::AppTime now) const {
  // Both ends are inclusive.
  return values->start_time <= now && now <= values->end_time;
}

bool BondTokenExchangeProductLogic::hasPlayerEnoughCost(const player::PlayerPeek& player) const {
  return player.get_bondToken() >= values->cost;
}

// With stock 5 and 7 exchanges this gives -2, which is why canBuy tests for <= 0 and not for 0.
lang::Int BondTokenExchangeProductLogic::get_stock() const { return lang::wrapSub(values->stock, totalPurchaseNum); }
time::AppTime BondTokenExchangeProductLogic::get_startTime() const { return values->start_time; }
time::AppTime BondTokenExchangeProductLogic::get_endTime() const { return values->end_time; }
lang::Int BondTokenExchangeProductLogic::get_cost() const { return values->cost; }

BondTokenExchangePossibility BondTokenExchangeProductLogic::canBuy(const player::PlayerPeek& player) const {
  // Stock is tested first, so a sold-out product reports OutOfStock even to a player who is also
  // short of tokens.
  if (get_stock() <= 0) return BondTokenExchangePossibility::OutOfStock;
  if (!hasPlayerEnoughCost(player)) return BondTokenExchangePossibility::BondTokenShortage;
  return BondTokenExchangePossibility::Possible;
}

void BondTokenExchangeProductLogic::applyResponse(const remote::exchange::ExchangeBondTokenInfo& record) {
  // Replaces the count, whereas increasePurchaseNum adds to it.
  totalPurchaseNum = record.exchange_count;
}

void BondTokenExchangeProductLogic::increasePurchaseNum(lang::Int n) {
  totalPurchaseNum = lang::wrapAdd(totalPurchaseNum, n);
}

}  // namespace vavuzav::common::data::shop
