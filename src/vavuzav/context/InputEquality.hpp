#pragma once
// The equality rule of logged inputs over any schema-shaped value (see
// SectionCommandRecordTools): enumerations and options structurally,
// numbers, flags, texts and value types by value, everything else (records,
// containers, byte strings, shared objects) by identity.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "lang/Box.hpp"
#include "lang/Enum.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/context/debug/GlobalDebugInputFwd.hpp"

namespace vavuzav::context::inputEquality {

template <class T>
struct IsBox : std::false_type {};
template <class T>
struct IsBox<lang::Box<T>> : std::true_type {};
template <class T>
struct IsOption : std::false_type {};
template <class T>
struct IsOption<lang::Option<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// A record: fields in tie() with their names. A value type (an id, an
// amount, a time): a named type without field names, its underlying value in
// `value` or as the one element of its tie().
template <class T>
concept Record = requires(const T& t) {
  t.tie();
  T::kFieldNames;
};
template <class T>
concept ValueType = requires { T::kTypeName; } && !Record<T> && !lang::TaggedUnion<T> &&
                    (requires(const T& t) { t.value; } ||
                     requires(const T& t) { requires std::tuple_size_v<decltype(t.tie())> == 1; });

template <class T>
bool same(const T& a, const T& b);

template <class Tuple, std::size_t... I>
bool sameFields(const Tuple& a, const Tuple& b, std::index_sequence<I...>) {
  return (same(std::get<I>(a), std::get<I>(b)) && ...);
}

// Two payloads of one constructor: their parameters, field by field.
template <class P>
bool samePayload(const P& a, const P& b) {
  const auto ta = a.tie();
  const auto tb = b.tie();
  using Tuple = std::decay_t<decltype(ta)>;
  return sameFields(ta, tb, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

// Two values of enumeration E whose constructor (the same in both) lies in
// [Lo, Lo + sizeof...(Is)): that constructor's payloads. For the sources
// that compile a large enumeration's rule in parts by constructor range.
template <std::size_t Lo, class E, std::size_t... Is>
bool samePayloadInRange(const E& a, const E& b, std::index_sequence<Is...>) {
  const std::size_t i = a.index();
  bool result = false;
  (void)((i == Lo + Is ? (result = samePayload(*a.v.template getIf<Lo + Is>(), *b.v.template getIf<Lo + Is>()), true)
                       : false) ||
         ...);
  return result;
}

// Two values of enumeration E: the same constructor, equal parameters.
template <class E>
bool sameEnumeration(const E& a, const E& b) {
  if (a.index() != b.index()) return false;
  return a.visit([&b](const auto& pa) {
    using P = std::decay_t<decltype(pa)>;
    return samePayload(pa, b.template as<P>());
  });
}

template <class T>
bool same(const T& a, const T& b) {
  if constexpr (lang::TaggedUnion<T>) {
    return sameEnumeration(a, b);
  } else if constexpr (IsOption<T>::value) {
    if (a.isSome() != b.isSome()) return false;
    return a.isNone() || same(a.get(), b.get());
  } else if constexpr (IsBox<T>::value) {
    return same(*a, *b);
  } else if constexpr (IsOptional<T>::value) {
    if (a.has_value() != b.has_value()) return false;
    return !a.has_value() || same(*a, *b);
  } else if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return a == b;
  } else if constexpr (ValueType<T>) {
    if constexpr (requires { a.value; }) {
      return same(a.value, b.value);
    } else {
      return same(std::get<0>(a.tie()), std::get<0>(b.tie()));
    }
  } else if constexpr (IsShared<T>::value) {
    return a == b;
  } else {
    // Records, lists, maps, byte strings: the same object only.
    return std::addressof(a) == std::addressof(b);
  }
}

// The scene vocabulary compared structurally (every scene, and the loading
// tasks and back kinds that name scenes again) is most of the cost of the
// rule over the inputs: it is compiled once, in parts, in
// InputEqualityScene*.cpp, not in every source that compares inputs. The
// developer commands, the next largest, once in InputEqualityDebug.cpp.
template <>
bool same<::vavuzav::common::data::scene::SceneKind>(const ::vavuzav::common::data::scene::SceneKind& a,
                                                     const ::vavuzav::common::data::scene::SceneKind& b);
template <>
bool same<::vavuzav::context::debug::GlobalDebugInput>(const ::vavuzav::context::debug::GlobalDebugInput& a,
                                                       const ::vavuzav::context::debug::GlobalDebugInput& b);

}  // namespace vavuzav::context::inputEquality
