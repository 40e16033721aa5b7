#pragma once
// A type stored through another: a specialisation of SerialForm<T> names
// the form (`Form`), makes it from a value (`to`) and makes the value back
// from it (`from`). Readers and writers that meet such a type handle its
// form instead; `from(to(x))` must equal x.
//
//   template <> struct lang::SerialForm<Context> {
//     using Form = std::vector<Field>;
//     static Form to(const Context& c);
//     static Context from(Form f);
//   };
#include <concepts>
#include <utility>

namespace lang {

// No serial form unless specialised.
template <class T>
struct SerialForm {};

template <class T>
concept HasSerialForm = requires(const T& t, typename SerialForm<T>::Form f) {
  { SerialForm<T>::to(t) } -> std::same_as<typename SerialForm<T>::Form>;
  { SerialForm<T>::from(std::move(f)) } -> std::same_as<T>;
};

}  // namespace lang
