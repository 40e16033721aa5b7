#pragma once
// The key store of an ordered map, chosen by the key kind: texts by content
// and integers by value (hash maps), enumeration values by constructor and
// parameters (ordered by EnumValueLess), objects by identity (hash map of
// std::shared_ptr, hashed by address).
#include <map>
#include <string>
#include <unordered_map>

#include "vavuzav/common/ds/EnumValueLess.hpp"
#include "vavuzav/common/ds/KeyKinds.hpp"

namespace vavuzav::common::ds {

template <class K, class V>
struct KeyStoreFor {
  static_assert(sizeof(K) == 0, "no key store for this key type");
};
template <TextKey K, class V>
struct KeyStoreFor<K, V> {
  using type = std::unordered_map<std::string, V>;
};
template <IntKey K, class V>
struct KeyStoreFor<K, V> {
  using type = std::unordered_map<lang::Int, V>;
};
template <EnumValue K, class V>
struct KeyStoreFor<K, V> {
  using type = std::map<K, V, EnumValueLess>;
};
template <ObjectKey K, class V>
struct KeyStoreFor<K, V> {
  using type = std::unordered_map<K, V>;
};

template <class K, class V>
using KeyStore = typename KeyStoreFor<K, V>::type;

// Whether two keys are one key by the store's rule (the rule of the sets of
// the same kind too).
template <class K>
bool sameKey(const K& a, const K& b) {
  if constexpr (EnumValue<K>) {
    return detail::compareValues(a, b) == 0;
  } else {
    return a == b;
  }
}

}  // namespace vavuzav::common::ds
