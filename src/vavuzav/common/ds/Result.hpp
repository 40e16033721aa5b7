#pragma once
// The result of an operation that may fail: Ok(value) or Error(error).
//   using R = Result<int, std::string>;
//   R r = R::Ok{5};
//   if (auto* ok = r.getIf<R::Ok>()) use(ok->value);
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::common::ds {

namespace Result_ {
template <class T>
struct Ok {
  T value;
  auto tie() const { return std::tie(value); }
  bool operator==(const Ok&) const = default;
};
template <class E>
struct Error {
  E error;
  auto tie() const { return std::tie(error); }
  bool operator==(const Error&) const = default;
};
}  // namespace Result_

template <class T, class E>
struct Result : lang::Enum<Result_::Ok<T>, Result_::Error<E>> {
  using lang::Enum<Result_::Ok<T>, Result_::Error<E>>::Enum;
  using Ok = Result_::Ok<T>;
  using Error = Result_::Error<E>;
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.Result";
  static constexpr std::array<std::string_view, 2> kConstructors{"Ok", "Error"};
};

}  // namespace vavuzav::common::ds
