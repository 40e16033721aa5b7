#pragma once
// The failures of the ordered map and the ordered set.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "lang/TypeName.hpp"
#include "vavuzav/common/ds/KeyKinds.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::ds {

inline constexpr lang::Int kStoreNotEmptyCode = 8600;
// The ordered set uses this same text.
inline constexpr std::string_view kStoreNotEmpty = "OrderedMap在初始化时必须为空。";
inline constexpr lang::Int kMissingKeyCode = 8601;
inline constexpr std::string_view kMissingKey = "指定的Key不存在。key=";

// A key as text inside the missing-key message. An object without a text
// form of its own is named by its type.
template <class K>
std::string keyText(const K& key) {
  if constexpr (ObjectKey<K>) {
    using T = typename K::element_type;
    if (!key) return "null";
    if constexpr (requires { key->toString(); }) {
      return std::string(key->toString());
    } else if constexpr (lang::HasTypeName<T>) {
      return "[object " + std::string(lang::typeNameOf<T>) + "]";
    } else {
      return "[object]";
    }
  } else {
    return lang::show(key);
  }
}

[[noreturn]] inline void throwStoreNotEmpty() {
  throw ::vavuzav::error::ClientError(kStoreNotEmptyCode, std::string(kStoreNotEmpty));
}

// "指定的Key不存在。key=" key ", " extra information ("null" when absent).
template <class K>
[[noreturn]] void throwMissingKey(const K& key, const lang::Option<std::string>& extraInfo) {
  throw ::vavuzav::error::ClientError(kMissingKeyCode, std::string(kMissingKey) + keyText(key) + ", " +
                                                (extraInfo.isSome() ? extraInfo.get() : std::string("null")));
}

}  // namespace vavuzav::common::ds
