#pragma once
// The structural equality that groups ability rules: numbers, texts and
// booleans by value with NaN equal to NaN, options, optional members and
// lists element by element, enumerations by constructor and then parameter
// by parameter, records field by field (through their tie()), value types by
// their value.
// The generated == differs only for NaN, which it finds unequal to itself.
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Box.hpp"
#include "lang/EnumParameters.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::data::ability::description {

struct DeepEquality {
  template <class T>
  static bool equals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return a == b;
    } else if constexpr (requires { a.isSome(); a.get(); }) {
      if (a.isSome() != b.isSome()) return false;
      return a.isNone() || equals(a.get(), b.get());
    } else if constexpr (requires { a.has_value(); *a; }) {
      // An absent member equals only another absent member.
      if (a.has_value() != b.has_value()) return false;
      return !a.has_value() || equals(*a, *b);
    } else if constexpr (requires { a.size(); a[0]; typename T::value_type; }) {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!equals(a[i], b[i])) return false;
      return true;
    } else if constexpr (requires { *a; a.operator->(); }) {
      if (!a || !b) return !a && !b;
      return equals(*a, *b);
    } else if constexpr (lang::IndexedPayloads<T>) {
      // A large vocabulary: parameter by parameter, compiled once per list
      // of parameter types rather than once per constructor.
      if (a.index() != b.index()) return false;
      void* pa[lang::kMaxParameters<T> + 1];
      void* pb[lang::kMaxParameters<T> + 1];
      a.parameterAddresses(pa);
      b.parameterAddresses(pb);
      return lang::byConstructor<T, ParametersEqual>[a.index()](pa, pb);
    } else if constexpr (requires { typename T::Variant; a.index(); }) {
      if (a.index() != b.index()) return false;
      return a.visit([&](const auto& pa) {
        using P = std::decay_t<decltype(pa)>;
        return equals(pa, *b.template getIf<P>());
      });
    } else if constexpr (requires { a.tie(); }) {
      return tupleEquals(a.tie(), b.tie(), std::make_index_sequence<std::tuple_size_v<decltype(a.tie())>>{});
    } else if constexpr (requires { a.value; }) {
      return equals(a.value, b.value);
    } else {
      return a == b;
    }
  }

 private:
  template <class Types>
  struct ParametersEqual;
  template <class... P>
  struct ParametersEqual<lang::ParameterTypes<P...>> {
    static bool call(void* const* a, void* const* b) {
      (void)a;
      (void)b;
      return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (equals(*static_cast<const P*>(a[I]), *static_cast<const P*>(b[I])) && ...);
      }(std::index_sequence_for<P...>{});
    }
    static constexpr bool (*kValue)(void* const*, void* const*) = &call;
  };

  template <class Tuple, std::size_t... I>
  static bool tupleEquals(const Tuple& a, const Tuple& b, std::index_sequence<I...>) {
    return (equals(std::get<I>(a), std::get<I>(b)) && ...);
  }
};

}  // namespace vavuzav::common::data::ability::description
