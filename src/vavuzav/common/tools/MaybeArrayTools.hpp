#pragma once
// Operations on arrays that may themselves be null.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace vavuzav::common::tools {

struct MaybeArrayTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.MaybeArrayTools";

  // A null array becomes a new array holding value alone; otherwise value is
  // appended to the given array, which is returned.
  template <class T>
  static std::shared_ptr<std::vector<T>> pushOrInitialize(std::shared_ptr<std::vector<T>> array, T value) {
    if (!array) return std::make_shared<std::vector<T>>(std::vector<T>{std::move(value)});
    array->push_back(std::move(value));
    return array;
  }
};

}  // namespace vavuzav::common::tools
