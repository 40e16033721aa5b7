// The facade's gacha, shop and payment getters.
#include <map>
#include <memory>

#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/payment/PaymentLogic.hpp"
#include "vavuzav/common/data/shop/BondTokenExchangeProductRepository.hpp"
#include "vavuzav/common/data/shop/RecuritMedalExchange.hpp"
#include "vavuzav/common/data/shop/ShopProductRepository.hpp"
#include "vavuzav/common/data/shop/StarCrumbExchange.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context::global {

namespace shop = common::data::shop;

// Hands out the same kind of repository as getGachaRepositoryLogic, but through the const peek
// interface.
std::shared_ptr<const common::data::gacha::GachaRepositoryPeek> GlobalLogic::getGachaRepository() const {
  return getGachaRepositoryLogic();
}

// Builds a new object on each call, so two callers share the assets but not the repository itself.
// The other repository getters below work the same way.
std::shared_ptr<common::data::gacha::GachaRepository> GlobalLogic::getGachaRepositoryLogic() const {
  return std::make_shared<common::data::gacha::GachaRepository>(logicAssets_);
}

std::shared_ptr<common::data::boxGacha::BoxGachaRepository> GlobalLogic::getBoxGachaRepository() const {
  return std::make_shared<common::data::boxGacha::BoxGachaRepository>(logicAssets_);
}

std::shared_ptr<shop::ShopProductRepository> GlobalLogic::getShopProductRepository() const {
  return std::make_shared<shop::ShopProductRepository>(logicAssets_);
}

std::shared_ptr<shop::StarCrumbExchangeProductRepository> GlobalLogic::getStarCrumbExchangeProductRepository() const {
  return std::make_shared<shop::StarCrumbExchangeProductRepository>(logicAssets_);
}

std::shared_ptr<shop::RecuritMedalExchangeProductRepository> GlobalLogic::getRecuritMedalExchangeProductRepository()
    const {
  return std::make_shared<shop::RecuritMedalExchangeProductRepository>(logicAssets_);
}

std::shared_ptr<shop::BondTokenExchangeProductRepository> GlobalLogic::getBondTokenExchangeProductRepository() const {
  return std::make_shared<shop::BondTokenExchangeProductRepository>(logicAssets_);
}

// Made on first use and then kept, so later calls return the same object. applyPurchasedTimesList
// depends on this to reach the payment logic already in use.
std::shared_ptr<common::data::payment::PaymentLogic> GlobalLogic::get_payment() {
  if (!payment_) payment_ = std::make_shared<common::data::payment::PaymentLogic>(logicAssets_, *this);
  return payment_;
}

// Before the data is loaded this gives none instead of throwing. None can also mean that the
// loaded data holds no list yet.
lang::Option<std::map<master::generated::StoreProductId, lang::Int>> GlobalLogic::getPurchasedTimesList() const {
  if (logicStatus_->loadedData.isNone()) return lang::None;
  return logicStatus_->loadedData.get().purchasedTimesList;
}

// Merges the given counts into the held ones. Held {A: 1, B: 2} with a list of {B: 3} becomes {A:
// 1, B: 3}: a count is replaced, not added to, and products not in the list keep theirs.
void GlobalLogic::applyPurchasedTimesList(
    const lang::Option<std::map<master::generated::StoreProductId, lang::Int>>& list) {
  if (list.isNone()) return;
  auto& held = loaded().purchasedTimesList;
  // The map must exist before the merge writes into it. An empty incoming list therefore still
  // turns a missing list into an empty one.
  if (held.isNone()) held = lang::Some(std::map<master::generated::StoreProductId, lang::Int>{});
  for (const auto& [id, count] : list.get()) held.get()[id] = count;
  // Passes on the incoming list, not the merged one, and only if the payment logic has already
  // been made; this call does not create it.
  if (payment_) payment_->applyPurchasedTimesList(list);
}

}  // namespace vavuzav::context::global
