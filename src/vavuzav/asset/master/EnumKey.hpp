#pragma once
// Enumeration keys of master maps: a decimal index selecting, in declared
// order, a constructor without arguments.
#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "lang/Enum.hpp"

namespace vavuzav::asset::master {

namespace detail {
template <class E, std::size_t I>
std::optional<E> makeAt() {
  using C = typename E::Variant::template Alternative<I>;
  if constexpr (std::is_default_constructible_v<C> &&
                std::tuple_size_v<decltype(std::declval<const C&>().tie())> == 0) {
    return E(C{});
  } else {
    return std::nullopt;
  }
}
template <class E, std::size_t... I>
std::optional<E> makeByIndex(std::size_t index, std::index_sequence<I...>) {
  std::optional<E> out;
  ((index == I ? (void)(out = makeAt<E, I>()) : (void)0), ...);
  return out;
}
}  // namespace detail

// The value of the constructor at `index`, or none when there is no such
// constructor or it takes arguments.
template <class E>
std::optional<E> enumValueAt(std::size_t index) {
  if constexpr (lang::PlainEnum<E>) {
    if (index >= lang::EnumInfo<E>::kConstructors.size()) return std::nullopt;
    return static_cast<E>(index);
  } else {
    static_assert(lang::TaggedUnion<E>, "enumeration keys are plain or tagged-union enumerations");
    if (index >= E::kCount) return std::nullopt;
    return detail::makeByIndex<E>(index, std::make_index_sequence<E::kCount>{});
  }
}

}  // namespace vavuzav::asset::master
