#pragma once
// The facade as the payment section sees it.
#include <memory>
#include <string_view>

namespace vavuzav::common::data::payment {
class PaymentLogic;
}

namespace vavuzav::context::global {

class GlobalLogicForPayment {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogicForPayment";
  virtual ~GlobalLogicForPayment() = default;

  virtual bool needsDownloadAsset() const = 0;
  // The store-product catalogue, kept with the purchase counts it was built
  // over until the facade's caches are cleared.
  virtual std::shared_ptr<common::data::payment::PaymentLogic> get_payment() = 0;

 protected:
  GlobalLogicForPayment() = default;
};

}  // namespace vavuzav::context::global
