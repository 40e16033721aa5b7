#pragma once
// Walks over a large enumeration's parameters by run-time index that compile
// no function per constructor.
//
// A large generated enumeration makes constructor i's blank payload
// (`selectBlank(i)`) and hands out the held payload's parameter addresses,
// unboxed (`parameterAddresses(out)`), compiled once with its other
// operations (IndexedPayloads). Its hundreds of constructors share a dozen
// lists of parameter types, so a walk written over the parameters rather
// than over the payload is instantiated once per list:
//
//   withParameters(e, f)       f(params...) of the payload e holds, as const
//   makeBlankWith<E>(i, fill)  constructor i, blank, after fill(params...)
//                              set what it knows (TextError past the end)
//
// f takes the parameters by position (`[&](const auto&... p)`), not by name.
// `byConstructor<E, Of>` is a table with one entry per constructor,
// `Of<ParameterTypes<...>>::kValue`, for a walk that keeps its own per-type
// functions (the master cells' readers and writers).
#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "lang/Box.hpp"
#include "lang/TextError.hpp"
#include "lang/Tie.hpp"
#include "lang/Union.hpp"

namespace lang {

template <class E>
concept IndexedPayloads = requires(E& e, const E& c, void** out) {
  e.selectBlank(std::size_t{0});
  { c.parameterAddresses(out) } -> std::same_as<std::size_t>;
};

// A payload's parameter types, boxes unwrapped.
template <class... T>
struct ParameterTypes {
  static constexpr std::size_t kCount = sizeof...(T);
};

namespace enum_parameters {
template <class T>
struct Unboxed {
  using type = T;
};
template <class T>
struct Unboxed<Box<T>> {
  using type = T;
};
// Only its declaration is asked for: the result type names the fields.
struct TypesOf {
  template <class... F>
  ParameterTypes<typename Unboxed<std::remove_cvref_t<F>>::type...> operator()(const F&...) const noexcept {
    return {};
  }
};

template <class Variant, template <class> class Of>
struct ByConstructor;
template <class... Cs, template <class> class Of>
struct ByConstructor<Union<Cs...>, Of> {
  static constexpr std::array<std::remove_cv_t<decltype(Of<ParameterTypes<>>::kValue)>, sizeof...(Cs)> kTable{
      Of<decltype(withFieldsOf(std::declval<const Cs&>(), TypesOf{}))>::kValue...};
};

template <class Types>
struct CountOf {
  static constexpr std::size_t kValue = Types::kCount;
};

// f called with the parameters at `at`, typed by the list.
template <class F, bool Const, class Types>
struct Call;
template <class F, bool Const, class... T>
struct Call<F, Const, ParameterTypes<T...>> {
  static void call(F& f, void* const* at) {
    (void)at;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      if constexpr (Const)
        f(*static_cast<const T*>(at[I])...);
      else
        f(*static_cast<T*>(at[I])...);
    }(std::index_sequence_for<T...>{});
  }
  static constexpr void (*kValue)(F&, void* const*) = &call;
};
template <class F, bool Const>
struct CallsOf {
  template <class Types>
  using Of = Call<F, Const, Types>;
};
}  // namespace enum_parameters

template <class E, template <class> class Of>
inline constexpr const auto& byConstructor = enum_parameters::ByConstructor<typename E::Variant, Of>::kTable;

// The most parameters any constructor of E has.
template <class E>
inline constexpr std::size_t kMaxParameters = [] {
  std::size_t most = 0;
  for (std::size_t n : byConstructor<E, enum_parameters::CountOf>) most = std::max(most, n);
  return most;
}();

template <IndexedPayloads E, class F>
void withParameters(const E& e, F&& f) {
  using Fn = std::remove_reference_t<F>;
  void* at[kMaxParameters<E> + 1];
  e.parameterAddresses(at);
  byConstructor<E, enum_parameters::CallsOf<Fn, true>::template Of>[e.index()](f, at);
}

template <IndexedPayloads E, class F>
E makeBlankWith(std::size_t index, F&& fill) {
  using Fn = std::remove_reference_t<F>;
  if (index >= E::kCount)
    throw TextError("no constructor " + std::to_string(index) + " in " + std::string(E::kTypeName));
  E e;
  e.selectBlank(index);
  void* at[kMaxParameters<E> + 1];
  e.parameterAddresses(at);
  byConstructor<E, enum_parameters::CallsOf<Fn, false>::template Of>[index](fill, at);
  return e;
}

}  // namespace lang
