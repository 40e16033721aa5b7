/*
 * Creates products on demand from the master table and keeps none of them, so two calls for one id
 * give separate objects with separate counts. For a server list, each record becomes a product,
 * takes its count from the record, and the finished list is sorted by compareByDisplayOrder.
 */
#include "vavuzav/common/data/shop/BondTokenExchangeProductRepository.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/item/GeneralEquipmentLogic.hpp"
#include "vavuzav/common/data/shop/BondTokenExchangeProductLogic.hpp"
#include "vavuzav/common/data/shop/ExchangeTables.hpp"
#include "vavuzav/remote/exchange/ExchangeBondTokenInfo.hpp"

namespace vavuzav::common::data::shop {

namespace {

// Compares instead of subtracting, so values far apart cannot overflow.
lang::Int sign(lang::Int a, lang::Int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

std::shared_ptr<BondTokenExchangeProductLogic> BondTokenExchangeProductRepository::getProduct(
    master::generated::EquipmentId id) const {
  return std::make_shared<BondTokenExchangeProductLogic>(id, *logicAssets_);
}

std::vector<std::shared_ptr<BondTokenExchangeProductLogic>> BondTokenExchangeProductRepository::getAllProducts() const {
  std::vector<std::shared_ptr<BondTokenExchangeProductLogic>> out;
  for (const auto key : logicAssets_->getMasterTable<BondTokenExchangeTable>()->get_data().keys()) {
    out.push_back(getProduct({key}));
  }
  return out;
}

// Negative puts `a` first. At equal cost, rarities 3 and 4 give -1; the equipment is looked up
// only on such a tie in cost.
lang::Int BondTokenExchangeProductRepository::compareByDisplayOrder(const BondTokenExchangeProductLogic& a,
                                                                    const BondTokenExchangeProductLogic& b) const {
  if (const auto c = sign(a.get_cost(), b.get_cost()); c != 0) return c;
  const lang::Int rarityA = item::GeneralEquipmentLogic(a.id, logicAssets_).rarity();
  const lang::Int rarityB = item::GeneralEquipmentLogic(b.id, logicAssets_).rarity();
  if (const auto r = sign(rarityA, rarityB); r != 0) return r;
  return sign(a.id.value, b.id.value);
}

std::vector<std::shared_ptr<BondTokenExchangeProductLogic>> BondTokenExchangeProductRepository::getProductsByRemoteResponse(
    const std::vector<remote::exchange::ExchangeBondTokenInfo>& list) const {
  std::vector<std::shared_ptr<BondTokenExchangeProductLogic>> out;
  // An id listed twice yields two products, which compare as equal and keep the server's order
  // under the stable sort.
  for (const auto& record : list) {
    auto product = getProduct(record.equipment_id);
    product->applyResponse(record);
    out.push_back(std::move(product));
  }
  std::stable_sort(out.begin(), out.end(), [this](const auto& a, const auto& b) {
    // Must stay a strict "less than": with <= 0, equal products would each sort before the other,
    // which std::stable_sort does not allow.
    return compareByDisplayOrder(*a, *b) < 0;
  });
  return out;
}

}  // namespace vavuzav::common::data::shop
