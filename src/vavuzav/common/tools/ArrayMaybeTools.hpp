#pragma once
// Operations on arrays of values that may be null (pointers, std::shared_ptr).
#include <string_view>
#include <vector>

namespace vavuzav::common::tools {

struct ArrayMaybeTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.ArrayMaybeTools";

  // The elements that are not null, in order.
  template <class T>
  static std::vector<T> flatten(const std::vector<T>& array) {
    std::vector<T> out;
    for (const auto& x : array) {
      if (x != nullptr) out.push_back(x);
    }
    return out;
  }
};

}  // namespace vavuzav::common::tools
