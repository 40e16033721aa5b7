#pragma once
// Values as text, the one form used by error messages, assertion texts and
// toString forms: booleans "true"/"false"; numbers by lang::numberToText;
// texts as they are; an enumeration value as its constructor's name, followed
// by "(" its parameters joined by "," ")" when it has any; arrays as
// "[a,b]"; an option as the enumeration it is, "Some(x)" or "None"; an
// absent value of any other kind (std::nullopt, a null pointer) as "null".
// Types with a
// toString() member print through it (generated enumerations declare theirs,
// the same form defined once out of line).
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "lang/Box.hpp"
#include "lang/Enum.hpp"
#include "lang/NumberText.hpp"
#include "lang/Option.hpp"
#include "lang/SecretText.hpp"

namespace lang {

template <class T>
std::string show(const T& value);

namespace detail {
template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::list<T, A>> : std::true_type {};
template <class T>
struct IsOption : std::false_type {};
template <class T>
struct IsOption<Option<T>> : std::true_type {};
template <class T>
struct IsBox : std::false_type {};
template <class T>
struct IsBox<Box<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// The values joined by ",", those whose bit is set in `secret` shown as
// SecretText's mask.
template <class Tuple>
std::string joinTuple(const Tuple& t, std::uint64_t secret = 0) {
  std::string out;
  std::size_t i = 0;
  std::apply(
      [&](const auto&... xs) {
        ((out += (i == 0 ? "" : ","), out += (secret >> i & 1u) ? std::string(SecretText::kMask) : show(xs), ++i),
         ...);
      },
      t);
  return out;
}
}  // namespace detail

// An enumeration value of E's constructor i with its payload: the name,
// then the parameters in parentheses when it has any, the credentials (E's
// kSecretParameters) masked. show's rule for enumerations, for a caller that
// has found the payload itself.
template <class E, class P>
std::string showConstructor(std::size_t i, const P& payload) {
  std::uint64_t secret = 0;
  if constexpr (requires { E::kSecretParameters; }) secret = E::kSecretParameters[i];
  std::string out(E::kConstructors[i]);
  const auto t = payload.tie();
  if constexpr (std::tuple_size_v<std::decay_t<decltype(t)>> > 0) out += "(" + detail::joinTuple(t, secret) + ")";
  return out;
}

template <class T>
std::string show(const T& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_integral_v<D>) {
    return intToText(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_floating_point_v<D>) {
    return numberToText(static_cast<double>(value));
  } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<D, NoneT>) {
    return "None";
  } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
    return "null";
  } else if constexpr (detail::IsStdOptional<D>::value) {
    return value.has_value() ? show(*value) : std::string("null");
  } else if constexpr (detail::IsOption<D>::value) {
    return value.isSome() ? "Some(" + show(value.get()) + ")" : std::string("None");
  } else if constexpr (detail::IsBox<D>::value) {
    return show(*value);
  } else if constexpr (detail::IsShared<D>::value) {
    return value ? show(*value) : std::string("null");
  } else if constexpr (detail::IsSequence<D>::value) {
    std::string out = "[";
    bool first = true;
    for (const auto& x : value) {
      if (!first) out += ",";
      out += show(x);
      first = false;
    }
    return out + "]";
  } else if constexpr (PlainEnum<D>) {
    return std::string(constructorName(value));
  } else if constexpr (TaggedUnion<D> && !requires { value.toString(); }) {
    return value.visit([&](const auto& payload) { return showConstructor<D>(value.index(), payload); });
  } else if constexpr (detail::IsMap<D>::value) {
    // Keyed like a record: "{ k : v, ... }".
    if (value.empty()) return "{}";
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : value) {
      out += first ? " " : ", ";
      out += show(k) + " : " + show(v);
      first = false;
    }
    return out + " }";
  } else if constexpr (requires { value.toString(); }) {
    return std::string(value.toString());
  } else if constexpr (requires { requires std::tuple_size_v<decltype(value.tie())> == 1; }) {
    // A value type written by hand (a time, an amount): its one value.
    return show(std::get<0>(value.tie()));
  } else if constexpr (requires { value.value; }) {
    // A generated value type over a generic (a nullable value): its value.
    return show(value.value);
  } else {
    static_assert(sizeof(D) == 0, "lang::show: no text form for this type");
  }
}

// The text form of a record: "{ a : 1, b : x }", "{}" without fields; the
// fields `secret` marks (credentials) shown as SecretText's mask.
template <std::size_t N, class Tuple>
std::string showFields(const std::array<std::string_view, N>& names, const Tuple& values,
                       const std::array<bool, N>& secret = {}) {
  if constexpr (N == 0) {
    return "{}";
  } else {
    std::string out = "{";
    std::size_t i = 0;
    const auto field = [&](const auto& x) {
      out += i == 0 ? " " : ", ";
      out += names[i];
      out += " : ";
      out += secret[i] ? std::string(SecretText::kMask) : show(x);
      ++i;
    };
    std::apply([&](const auto&... xs) { (field(xs), ...); }, values);
    return out + " }";
  }
}

}  // namespace lang
