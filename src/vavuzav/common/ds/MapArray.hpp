#pragma once
// A map from keys to arrays of values. Keys are texts (by content), integers
// (by value) or objects held by std::shared_ptr (by identity).
//   MapArray<std::string, int> byName;
//   byName.push("a", 1);
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vavuzav/common/ds/KeyKinds.hpp"
#include "vavuzav/common/ds/SnapshotIterator.hpp"

namespace vavuzav::common::ds {

template <class K>
concept MapArrayKey = TextKey<K> || IntKey<K> || ObjectKey<K>;

template <MapArrayKey K, class V>
class MapArray {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.MapArray";
  using Map = std::unordered_map<K, std::vector<V>>;

  MapArray() = default;
  // Any such map can be used as a MapArray.
  explicit MapArray(Map map) : map_(std::move(map)) {}

  // Appends the value, first storing an empty array for an absent key.
  void push(const K& key, V value) { map_[key].push_back(std::move(value)); }
  // Appends each value in order; an absent key gets an array even when there
  // are no values.
  template <class Range>
  void pushAll(const K& key, const Range& values) {
    auto& array = map_[key];
    for (const auto& v : values) array.push_back(v);
  }
  // The array of the key, or nullptr; valid until the key is removed.
  const std::vector<V>* get(const K& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
  }
  bool exists(const K& key) const { return map_.find(key) != map_.end(); }
  // Removes the key and its array; true when it was present.
  bool remove(const K& key) { return map_.erase(key) > 0; }
  void clear() { map_.clear(); }
  // Walks the keys, then the arrays; neither order is fixed.
  SnapshotIterator<K> keys() const {
    std::vector<K> out;
    for (const auto& [k, _] : map_) out.push_back(k);
    return SnapshotIterator<K>(std::move(out));
  }
  SnapshotIterator<std::vector<V>> iterator() const {
    std::vector<std::vector<V>> out;
    for (const auto& [_, a] : map_) out.push_back(a);
    return SnapshotIterator<std::vector<V>>(std::move(out));
  }

  const Map& raw() const noexcept { return map_; }

 private:
  Map map_;
};

}  // namespace vavuzav::common::ds
