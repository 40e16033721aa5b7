#pragma once
// The order of enumeration values used by the sets and maps that match them
// by value: ascending constructor index, then the parameters in order.
// Parameters compare by value (numbers, texts, nested enumerations, options,
// arrays, records through their tie()), objects held by std::shared_ptr by
// identity. Two values are equivalent in this order exactly when they are
// equal by enumeration equality, so it can key a std::set or std::map.
#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Box.hpp"
#include "lang/Enum.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::ds {

namespace detail {

template <class T>
int compareValues(const T& a, const T& b);

template <class Tuple, std::size_t... I>
int compareTuples(const Tuple& a, const Tuple& b, std::index_sequence<I...>) {
  int r = 0;
  // Stops at the first part that differs.
  ((r = r != 0 ? r : compareValues(std::get<I>(a), std::get<I>(b))), ...);
  return r;
}

template <class Tuple>
int compareTied(const Tuple& a, const Tuple& b) {
  return compareTuples(a, b, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOption : std::false_type {};
template <class T>
struct IsOption<lang::Option<T>> : std::true_type {};
template <class T>
struct IsBox : std::false_type {};
template <class T>
struct IsBox<lang::Box<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
int compareValues(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    // A total order: NaN after every number and equal to itself.
    const bool an = a != a, bn = b != b;
    if (an || bn) return an == bn ? 0 : (an ? 1 : -1);
    return a < b ? -1 : (b < a ? 1 : 0);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return a < b ? -1 : (b < a ? 1 : 0);
  } else if constexpr (std::is_same_v<T, std::string>) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  } else if constexpr (lang::TaggedUnion<T>) {
    if (a.index() != b.index()) return a.index() < b.index() ? -1 : 1;
    return a.visit([&](const auto& pa) {
      using P = std::decay_t<decltype(pa)>;
      return compareTied(pa.tie(), b.template as<P>().tie());
    });
  } else if constexpr (IsOption<T>::value) {
    if (a.index() != b.index()) return a.index() < b.index() ? -1 : 1;
    return a.isSome() ? compareValues(a.get(), b.get()) : 0;
  } else if constexpr (IsBox<T>::value) {
    return compareValues(*a, *b);
  } else if constexpr (IsShared<T>::value) {
    std::less<const void*> less;
    const void *pa = a.get(), *pb = b.get();
    return less(pa, pb) ? -1 : (less(pb, pa) ? 1 : 0);
  } else if constexpr (IsVector<T>::value) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (int c = compareValues(a[i], b[i]); c != 0) return c;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  } else if constexpr (requires { a.tie(); }) {
    return compareTied(a.tie(), b.tie());
  } else if constexpr (std::three_way_comparable<T>) {
    const auto c = a <=> b;
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  } else {
    static_assert(sizeof(T) == 0, "EnumValueLess: no order for this parameter type");
  }
}

}  // namespace detail

struct EnumValueLess {
  template <class E>
  bool operator()(const E& a, const E& b) const {
    return detail::compareValues(a, b) < 0;
  }
};

}  // namespace vavuzav::common::ds
