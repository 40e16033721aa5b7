#pragma once
#include <map>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/master/generated/StoreProductId.hpp"

namespace vavuzav::common::data::payment {

// Holds the purchases per store product the server last reported.
class PaymentStatusHolder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.payment.PaymentStatusHolder";
  virtual ~PaymentStatusHolder() = default;
  virtual lang::Option<std::map<master::generated::StoreProductId, lang::Int>> getPurchasedTimesList() const = 0;
};

}  // namespace vavuzav::common::data::payment
