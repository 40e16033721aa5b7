#pragma once
// A value computed on first use. The getter runs at most once while it
// succeeds; when it throws, nothing is stored and the next get() calls it
// again. Whatever the getter returns is stored, an empty option included.
#include <functional>
#include <string_view>
#include <utility>

#include "lang/Option.hpp"

namespace vavuzav::common::ds {

template <class T>
class Lazy {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.Lazy";

  explicit Lazy(std::function<T()> getter) : getter_(std::move(getter)) {}

  const T& get() {
    if (value_.isNone()) value_ = lang::Some(getter_());
    return value_.get();
  }
  // None until the value has been computed.
  const lang::Option<T>& value() const noexcept { return value_; }

 private:
  std::function<T()> getter_;
  lang::Option<T> value_;
};

}  // namespace vavuzav::common::ds
