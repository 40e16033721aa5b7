/*
 * Abstract interface that splits a purchase into a start, keyed by the store's product id, and a
 * finish, which takes the purchased product. Neither call returns a value: the start works through
 * a hook entrance, the finish through two callbacks.
 */
#pragma once
// The payment section's server operations: opening a store purchase and
// crediting it.
#include <string_view>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/RemoteForSection.hpp"
#include "vavuzav/remote/payment/finish/PaymentFinishResponseFwd.hpp"
#include "vavuzav/remote/payment/start/PaymentStartRemoteInputFwd.hpp"
#include "vavuzav/remote/request/PurchasedProductFwd.hpp"

namespace vavuzav::context::remote {

class RemoteError;

// Virtual inheritance leaves one shared RemoteForSection base when a class combines this with
// other interfaces that also inherit it virtually.
class RemoteForPayment : public virtual RemoteForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.RemoteForPayment";
  virtual ~RemoteForPayment() = default;
  virtual void paymentStart(const ::vavuzav::context::input::HookEntrancePtr<::vavuzav::remote::payment::start::PaymentStartRemoteInput>& entrance, const std::string& storeProductId) = 0;
  // RemoteError is only forward-declared here, so handlers that read it need its full definition.
  virtual void paymentFinish(const ::vavuzav::remote::request::PurchasedProduct& product, const std::function<void(const ::vavuzav::remote::payment::finish::PaymentFinishResponse&)>& done, const std::function<void(const std::shared_ptr<::vavuzav::context::remote::RemoteError>&)>& failed) = 0;
};

}  // namespace vavuzav::context::remote
