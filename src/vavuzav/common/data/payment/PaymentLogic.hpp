#pragma once
// The store-product catalogue: products by id or joined with the server's
// record, and whether a product is sold out or already bought, from the
// purchases per product copied when the catalogue is built.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/payment/AndroidPaymentValuesFwd.hpp"
#include "vavuzav/common/data/payment/PaymentItemResponseFwd.hpp"
#include "vavuzav/master/generated/StoreProductId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {
class PlayerLogic;
}

namespace vavuzav::common::data::payment {

class PaymentProductLogic;
class PaymentStatusHolder;

class PaymentLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.payment.PaymentLogic";
  using PurchasedTimes = std::map<master::generated::StoreProductId, lang::Int>;

  PaymentLogic(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
               const PaymentStatusHolder& statusHolder);

  // Counts of the given ids replace the held ones; other ids keep theirs.
  void applyPurchasedTimesList(const lang::Option<PurchasedTimes>& list);
  // 8601 for an id without a row.
  std::shared_ptr<const AndroidPaymentValues> getPaymentValues(const master::generated::StoreProductId& id) const;
  std::shared_ptr<PaymentProductLogic> getPaymentProductById(const master::generated::StoreProductId& id) const;
  std::shared_ptr<PaymentProductLogic> getPaymentProductByItem(const PaymentItemResponse& record) const;
  std::vector<master::generated::StoreProductId> getAllStoreProductIds() const;
  // A limited product bought up to its count; never an unlimited one.
  bool isSoldOut(const master::generated::StoreProductId& id) const;
  // A limited product bought at least once; the month and weekly cards
  // while their days last.
  bool isPurchased(const player::PlayerLogic& player, const master::generated::StoreProductId& id) const;
  lang::Int purchasedTimesOf(const master::generated::StoreProductId& id) const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  PurchasedTimes purchasedTimes_;
};

}  // namespace vavuzav::common::data::payment
