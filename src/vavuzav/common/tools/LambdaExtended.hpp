#pragma once
// Operations on any iterable. Linked-list results are std::forward_list, the
// list type of ListTools.
#include <forward_list>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lang/Option.hpp"

namespace vavuzav::common::tools {

struct LambdaExtended {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.LambdaExtended";

  // Every element of every inner iterable, inner order within outer order.
  template <class Outer>
  static auto flatten(const Outer& iterables) {
    using Inner = std::decay_t<decltype(*std::begin(iterables))>;
    using T = std::decay_t<decltype(*std::begin(std::declval<const Inner&>()))>;
    std::forward_list<T> out;
    auto tail = out.before_begin();
    for (const auto& inner : iterables) {
      for (const auto& x : inner) tail = out.insert_after(tail, x);
    }
    return out;
  }
  // f is applied to every element first; then the elements of the results,
  // in order.
  template <class Range, class F>
  static auto flatMap(const Range& iterable, F&& f) {
    using R = std::decay_t<decltype(f(*std::begin(iterable)))>;
    std::vector<R> results;
    for (const auto& x : iterable) results.push_back(f(x));
    return flatten(results);
  }
  template <class Range, class Pred>
  static bool every(const Range& iterable, Pred&& predicate) {
    for (const auto& x : iterable) {
      if (!predicate(x)) return false;
    }
    return true;
  }
  // f maps each element to an option; f is applied to every element first,
  // then the values of the Some results are kept, in order.
  template <class Range, class F>
  static auto keep(const Range& iterable, F&& f) {
    using O = std::decay_t<decltype(f(*std::begin(iterable)))>;
    std::vector<O> results;
    for (const auto& x : iterable) results.push_back(f(x));
    std::vector<typename O::value_type> out;
    for (const auto& o : results) {
      if (o.isSome()) out.push_back(o.get());
    }
    return out;
  }
};

}  // namespace vavuzav::common::tools
