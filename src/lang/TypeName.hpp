#pragma once
// Run-time type names without typeid: every type that needs its full dotted
// name (registry keys, injection, serialization) declares it explicitly,
//   static constexpr std::string_view kTypeName = "vavuzav.error.ClientError";
// or specialises lang::TypeName<T> when it cannot hold a member (enum class,
// foreign types).
#include <string_view>

namespace lang {

// No name unless the type declares one (so HasTypeName can test for it).
template <class T>
struct TypeName {};

template <class T>
  requires requires { T::kTypeName; }
struct TypeName<T> {
  static constexpr std::string_view value = T::kTypeName;
};

template <class T>
inline constexpr std::string_view typeNameOf = TypeName<T>::value;

template <class T>
concept HasTypeName = requires { TypeName<T>::value; };

}  // namespace lang
