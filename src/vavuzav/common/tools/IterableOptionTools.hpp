#pragma once
// Operations on iterables of optional values, such as a party's character
// slots, some of them empty.
#include <string_view>
#include <type_traits>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::tools {

struct IterableOptionTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.IterableOptionTools";

  // The values of the Some elements, in order.
  template <class Range>
  static auto flatten(const Range& options) {
    using O = std::decay_t<decltype(*std::begin(options))>;
    std::vector<typename O::value_type> out;
    for (const auto& o : options) {
      if (o.isSome()) out.push_back(o.get());
    }
    return out;
  }
  template <class Range>
  static lang::Int count(const Range& options) {
    lang::Int n = 0;
    for (const auto& o : options) {
      if (o.isSome()) ++n;
    }
    return n;
  }
  // The number of Some elements among the first `position` ones: the index
  // the element at `position` has once the None elements are removed.
  template <class Range>
  static lang::Int getJustifiedIndex(const Range& options, lang::Int position) {
    lang::Int seen = 0, n = 0;
    for (const auto& o : options) {
      if (seen++ >= position) break;
      if (o.isSome()) ++n;
    }
    return n;
  }
};

}  // namespace vavuzav::common::tools
