#pragma once
// The split enumeration holding a payload, made by the payload's `wrap`,
// which is compiled once with the enumeration's operations:
//   const M m = vztest::wrapped(M::Hp{{leader, half}});
// A table of cases that writes `M::Hp{...}` where an M is wanted instead
// instantiates M's converting constructor, its union's and the payload's
// placement for each payload type it names, each under a symbol that
// spells all of M's hundreds of constructors.
#include <utility>

#include "lang/FunctionRef.hpp"

namespace vztest {

namespace wrapped_detail {
template <class P, class E>
E enumerationOf(void (*)(P, lang::FunctionRef<void(E&&)>));
}  // namespace wrapped_detail

template <class P>
auto wrapped(P payload) {
  using E = decltype(wrapped_detail::enumerationOf(&P::wrap));
  E out;
  P::wrap(std::move(payload), [&out](E&& e) { out = std::move(e); });
  return out;
}

}  // namespace vztest
