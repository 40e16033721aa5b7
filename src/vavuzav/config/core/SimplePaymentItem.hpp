#pragma once
// One item the store offers now, as the payment flow keeps it for the home
// screen's transitions: the product and its sale period in Unix seconds.
#include <cstdint>
#include <string>

namespace vavuzav::config::core {

struct SimplePaymentItem {
  std::string store_product_id;
  std::int64_t start_time = 0;
  std::int64_t end_time = 0;
  bool operator==(const SimplePaymentItem&) const = default;
};

}  // namespace vavuzav::config::core
