/*
 * An abstract view with only const getters, so a reader depends on neither the concrete product
 * class nor any way to change it. The description, thumbnail path, title and id come back as
 * references into the product, so a caller that may outlive it must copy them; amounts and times
 * come by value.
 */
#pragma once
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/StoreProductId.hpp"

namespace vavuzav::common::data::payment {

// What the store screens read of a store product.
class PaymentProductPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.payment.PaymentProductPeek";
  virtual ~PaymentProductPeek() = default;
  virtual bool get_ageLimit() const = 0;
  virtual const std::string& get_description() const = 0;
  virtual time::AppTime get_endTime() const = 0;
  virtual lang::Int get_freeVirtualMoney() const = 0;
  virtual const master::generated::StoreProductId& get_id() const = 0;
  virtual lang::Int get_paidVirtualMoney() const = 0;
  virtual lang::Int get_price() const = 0;
  virtual time::AppTime get_startTime() const = 0;
  virtual const std::string& get_thumbnailPath() const = 0;
  virtual const std::string& get_title() const = 0;
};

}  // namespace vavuzav::common::data::payment
