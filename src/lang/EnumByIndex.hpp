#pragma once
// Enumeration values made from a constructor's index known only at run time,
// for tables that describe a vocabulary row by row instead of one branch per
// constructor. `makeByIndex<E>(i, fill)` default-makes the payload of
// constructor i, lets `fill` (a generic callable) set the fields it knows,
// and wraps it; an index outside the enumeration is a TextError.
// `indexOfConstructor<E, C>()` is constructor C's index as a constant.
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "lang/TextError.hpp"

namespace lang {

template <class E, class C>
constexpr std::size_t indexOfConstructor() {
  return E::Variant::template indexOf<C>();
}

namespace enum_by_index {
template <class E, std::size_t I, class Fill>
E makeOne(Fill& fill) {
  typename E::Variant::template Alternative<I> payload{};
  fill(payload);
  return E(std::move(payload));
}
}  // namespace enum_by_index

template <class E, class F>
E makeByIndex(std::size_t index, F&& fill) {
  using Fill = std::remove_reference_t<F>;
  using Maker = E (*)(Fill&);
  return [&]<std::size_t... I>(std::index_sequence<I...>) -> E {
    static constexpr std::array<Maker, sizeof...(I)> makers{&enum_by_index::makeOne<E, I, Fill>...};
    if (index >= makers.size())
      throw TextError("no constructor " + std::to_string(index) + " in " + std::string(E::kTypeName));
    return makers[index](fill);
  }(std::make_index_sequence<E::kCount>{});
}

}  // namespace lang
