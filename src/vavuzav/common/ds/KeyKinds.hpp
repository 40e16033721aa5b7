#pragma once
// The four kinds of key and element the sets and maps know, each with its
// rule of equality: texts by content, integers by value, enumeration values
// by constructor and parameters, objects (held by std::shared_ptr) by
// identity.
#include <memory>
#include <string>
#include <type_traits>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"

namespace vavuzav::common::ds {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

template <class T>
concept TextKey = std::is_same_v<T, std::string>;
template <class T>
concept IntKey = std::is_same_v<T, lang::Int>;
// Tagged unions and plain enum classes.
template <class T>
concept EnumValue = lang::TaggedUnion<T> || std::is_enum_v<T>;
template <class T>
concept ObjectKey = detail::IsSharedPtr<T>::value;

}  // namespace vavuzav::common::ds
