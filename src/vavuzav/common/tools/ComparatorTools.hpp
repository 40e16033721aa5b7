#pragma once
// Comparators: callables of two values returning a negative integer, zero or
// a positive integer. The builders return bound callables.
//   std::vector<Equipment> byId = ArrayTools::sorted(list, ComparatorTools::comparing(idOf));
#include <string_view>
#include <type_traits>

#include "lang/Int.hpp"
#include "lang/Utf16.hpp"
#include "vavuzav/common/bind/BindImpl.hpp"

namespace vavuzav::common::tools {

struct ComparatorTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.ComparatorTools";

  // The default comparison: 0 when equal, 1 when the first is greater, -1
  // otherwise (so also when a number is NaN). Numbers compare by value,
  // texts by their 16-bit code units; other values by their own == and <.
  static constexpr auto defaultCompare = [](const auto& a, const auto& b) -> lang::Int {
    using A = std::decay_t<decltype(a)>;
    using B = std::decay_t<decltype(b)>;
    if constexpr (std::is_convertible_v<const A&, std::string_view> &&
                  std::is_convertible_v<const B&, std::string_view>) {
      const int c = lang::compareUtf16(std::string_view(a), std::string_view(b));
      return c == 0 ? 0 : (c > 0 ? 1 : -1);
    } else {
      if (a == b) return 0;
      return b < a ? 1 : -1;
    }
  };

  // comparator(key(a), key(b)).
  static constexpr auto compareWith = [](const auto& key, const auto& comparator, const auto& a,
                                         const auto& b) -> lang::Int { return comparator(key(a), key(b)); };
  // comparator(b, a).
  static constexpr auto reversedCompare = [](const auto& comparator, const auto& a, const auto& b) -> lang::Int {
    return comparator(b, a);
  };

  // Compares key(a) with key(b) by the default comparison.
  template <class Key>
  static auto comparing(Key key) {
    return bind::BindImpl4_2(compareWith, std::move(key), defaultCompare);
  }
  // Compares key(a) with key(b) by the given comparator.
  template <class Key, class Comparator>
  static auto comparingBy(Key key, Comparator comparator) {
    return bind::BindImpl4_2(compareWith, std::move(key), std::move(comparator));
  }
  // Answers comparator(b, a) for (a, b).
  template <class Comparator>
  static auto reversed(Comparator comparator) {
    return bind::BindImpl3_2(reversedCompare, std::move(comparator));
  }
};

}  // namespace vavuzav::common::tools
