#pragma once
// A configuration class as a value: its dotted name and how to make a new
// instance of it without arguments. The build's switch holds one of these.
#include <memory>
#include <string_view>

#include "vavuzav/config/core/DevConfig.hpp"

namespace vavuzav::config::core {

struct DevConfigClass {
  std::string_view typeName;
  std::shared_ptr<DevConfig> (*create)() = nullptr;

  template <class T>
    requires std::derived_from<T, DevConfig>
  static constexpr DevConfigClass of() {
    return DevConfigClass{T::kTypeName, []() -> std::shared_ptr<DevConfig> { return std::make_shared<T>(); }};
  }

  bool operator==(const DevConfigClass& o) const { return typeName == o.typeName; }
};

}  // namespace vavuzav::config::core
