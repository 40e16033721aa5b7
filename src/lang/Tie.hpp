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
//
// Generated types also hand the same fields to a callable as arguments:
//
//   template <class F>
//   decltype(auto) withFields(F&& f) const { return f(a, b); }
//
// A walk over every field (a master row's cells) goes through
// withFieldsOf, which uses withFields where the type has it and the tuple
// otherwise (hand-written types): a tuple of many references instantiates
// one nested base and a set of constructor constraints per field, which
// cost more to compile than the walk itself.
#include <tuple>
#include <utility>

namespace lang {

template <class Use, class... T>
constexpr std::tuple<const T&...> tieOf(const T&... fields) noexcept {
  return std::tuple<const T&...>(fields...);
}

template <class R, class F>
decltype(auto) withFieldsOf(const R& record, F&& f) {
  if constexpr (requires { record.withFields(f); })
    return record.withFields(f);
  else
    return std::apply(f, record.tie());
}

}  // namespace lang
