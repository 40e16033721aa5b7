#pragma once
// One item the store offers now, as the payment flow keeps it for the home
// screen's transitions: the product, its sale period in Unix seconds, how
// often it was bought, and the monthly alert and age limit flags.
#include <cstdint>
#include <string>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::config::core {

struct SimplePaymentItem {
  std::string store_product_id;
  std::int64_t start_time = 0;
  std::int64_t end_time = 0;
  lang::Option<lang::Int> purchased_times;
  bool monthly_alert = false;
  bool age_limit = false;
  bool operator==(const SimplePaymentItem&) const = default;
};

}  // namespace vavuzav::config::core
