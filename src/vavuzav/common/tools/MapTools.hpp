#pragma once
// Operations on maps with the standard interface (std::unordered_map,
// std::map). A "null" value is the value type's empty value: nullptr for
// pointers and std::shared_ptr, none for options.
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::tools {

namespace detail {
template <class V>
concept Nullable = std::is_constructible_v<V, std::nullptr_t> || requires {
  V(lang::None);
};
template <class V>
V nullValue() {
  if constexpr (std::is_constructible_v<V, std::nullptr_t>) {
    return V(nullptr);
  } else {
    return V(lang::None);
  }
}
}  // namespace detail

struct MapTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.tools.MapTools";

  // Some of the stored value when the key exists, a null value included.
  template <class Map, class K>
  static lang::Option<typename Map::mapped_type> getOption(const Map& map, const K& key) {
    auto it = map.find(key);
    if (it == map.end()) return lang::None;
    return lang::Some(it->second);
  }
  // The stored value, or null when the key does not exist.
  template <class Map, class K>
  requires detail::Nullable<typename Map::mapped_type>
  static typename Map::mapped_type getMaybe(const Map& map, const K& key) {
    auto it = map.find(key);
    return it == map.end() ? detail::nullValue<typename Map::mapped_type>() : it->second;
  }
  template <class Map, class K>
  static typename Map::mapped_type getOrDefault(const Map& map, const K& key, typename Map::mapped_type fallback) {
    auto it = map.find(key);
    return it == map.end() ? std::move(fallback) : it->second;
  }
  // The stored value; a missing key throws ClientError with the caller's
  // code and message.
  template <class Map, class K>
  static const typename Map::mapped_type& getOrThrow(const Map& map, const K& key, lang::Int code,
                                                     const std::string& message) {
    auto it = map.find(key);
    if (it == map.end()) throw ::vavuzav::error::ClientError(code, message);
    return it->second;
  }
  template <class Map>
  static lang::Int count(const Map& map) {
    return static_cast<lang::Int>(map.size());
  }
  template <class Map>
  static std::vector<typename Map::key_type> keysAsArray(const Map& map) {
    std::vector<typename Map::key_type> out;
    out.reserve(map.size());
    for (const auto& [k, _] : map) out.push_back(k);
    return out;
  }
  // Sets keys[i] to values[i] for every index of keys (a later equal key
  // wins); a key without a value gets null; extra values are ignored.
  template <class Map>
  requires detail::Nullable<typename Map::mapped_type>
  static Map& zip(Map& map, const std::vector<typename Map::key_type>& keys,
                  const std::vector<typename Map::mapped_type>& values) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      map.insert_or_assign(keys[i], i < values.size() ? values[i] : detail::nullValue<typename Map::mapped_type>());
    }
    return map;
  }
  template <class Map>
  static bool isEmpty(const Map& map) {
    return map.empty();
  }
  // For an object-keyed map: the same keys with f(value).
  template <class K, class V, class F>
  static auto valueMap(const std::unordered_map<K, V>& map, F&& f) {
    std::unordered_map<K, std::decay_t<decltype(f(std::declval<const V&>()))>> out;
    for (const auto& [k, v] : map) out.emplace(k, f(v));
    return out;
  }
  // predicate(key, value) in the map's order; false at the first false.
  template <class Map, class Pred>
  static bool every(const Map& map, Pred&& predicate) {
    for (const auto& [k, v] : map) {
      if (!predicate(k, v)) return false;
    }
    return true;
  }
};

}  // namespace vavuzav::common::tools
