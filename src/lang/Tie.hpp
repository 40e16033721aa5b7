#pragma once
// The tie() of generated records and enumeration payloads:
//
//   template <class Use = void>
//   auto tie() const { return ::lang::tieOf<Use>(a, b); }
//
// gives std::tie(a, b)'s type (std::tuple<const A&, const B&>), but only
// where a file calls it: the explicit, dependent template argument keeps
// the call from being resolved where the record is defined, so a header
// that defines hundreds of records instantiates no tuple.
#include <tuple>

namespace lang {

template <class Use, class... T>
constexpr std::tuple<const T&...> tieOf(const T&... fields) noexcept {
  return std::tuple<const T&...>(fields...);
}

}  // namespace lang
