/*
 * Looks store products up in the Android payment table and judges them against purchase counts.
 * The constructor copies the status holder's counts into a map, so later changes in the holder
 * show here only after applyPurchasedTimesList. Sold out and purchased combine the table row with
 * that map; for unlimited cards the player's remaining days are asked instead. Product objects are
 * built new at each call.
 */
#include "vavuzav/common/data/payment/PaymentLogic.hpp"

#include <utility>

#include "vavuzav/common/data/payment/AndroidPaymentValues.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponse.hpp"
#include "vavuzav/common/data/payment/PaymentProductLogic.hpp"
#include "vavuzav/common/data/payment/PaymentStatusHolder.hpp"
#include "vavuzav/common/data/payment/PaymentTables.hpp"
#include "vavuzav/common/data/payment/PurchaseRestrictionPeriod.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"

namespace vavuzav::common::data::payment {

PaymentLogic::PaymentLogic(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                           const PaymentStatusHolder& statusHolder)
    : logicAssets_(std::move(logicAssets)) {
  applyPurchasedTimesList(statusHolder.getPurchasedTimesList());
}

// Merges and does not clear: None or an empty list changes nothing, and a count goes back to 0
// only when the list names its id with 0.
void PaymentLogic::applyPurchasedTimesList(const lang::Option<PurchasedTimes>& list) {
  if (!list.isSome()) return;
  for (const auto& [id, count] : list.get()) purchasedTimes_[id] = count;
}

std::shared_ptr<const AndroidPaymentValues> PaymentLogic::getPaymentValues(
    const master::generated::StoreProductId& id) const {
  return logicAssets_->getMasterTable<AndroidPaymentTable>()->get_data().get(id.value);
}

std::shared_ptr<PaymentProductLogic> PaymentLogic::getPaymentProductById(const master::generated::StoreProductId& id) const {
  // Without a server record the period comes from the table row, and getters that need the record
  // throw 4513 until setResponse is called.
  return std::make_shared<PaymentProductLogic>(getPaymentValues(id), lang::None);
}

std::shared_ptr<PaymentProductLogic> PaymentLogic::getPaymentProductByItem(const PaymentItemResponse& record) const {
  return std::make_shared<PaymentProductLogic>(getPaymentValues(record.store_product_id), lang::Some(record));
}

std::vector<master::generated::StoreProductId> PaymentLogic::getAllStoreProductIds() const {
  std::vector<master::generated::StoreProductId> out;
  for (const auto& key : logicAssets_->getMasterTable<AndroidPaymentTable>()->get_data().rawKeys()) out.push_back({key});
  return out;
}

lang::Int PaymentLogic::purchasedTimesOf(const master::generated::StoreProductId& id) const {
  const auto it = purchasedTimes_.find(id);
  // An id with no count held is taken as not bought yet.
  return it == purchasedTimes_.end() ? 0 : it->second;
}

bool PaymentLogic::isSoldOut(const master::generated::StoreProductId& id) const {
  const auto& limit = getPaymentValues(id)->purchase_restriction_period;
  if (!limit.isSome()) return false;
  const lang::Int allowed = limit.get().visit([](const auto& c) { return c.value; });
  // With 3 allowed, 2 purchases leave it on sale and the third sells it out.
  return purchasedTimesOf(id) >= allowed;
}

bool PaymentLogic::isPurchased(const player::PlayerLogic& player, const master::generated::StoreProductId& id) const {
  const auto product = getPaymentProductById(id);
  // The limit is looked at before the card features, so a month card with a limit is judged by its
  // count and not by its remaining days.
  if (product->values->purchase_restriction_period.isSome()) return purchasedTimesOf(id) > 0;
  if (product->isMonthCard()) return player.get_month_card_remain_days() > 0;
  if (product->isWeekCard()) return player.get_weekly_bonus_remain_days() > 0;
  return false;
}

}  // namespace vavuzav::common::data::payment
