#pragma once
// An insertion-ordered map over a key store of the key's kind (texts,
// integers, enumeration values by value, objects by identity; see
// KeyStore.hpp). The order holds every key of the store exactly once and
// every operation keeps the two in step.
//
//   auto rows = OrderedMap<lang::Int, RowRef>::createWithExtraInfo("file:" + description);
//   rows.set(id, row);               // a new key goes last, a present one keeps its place
//   rows.get(id);                    // ClientError 8601 names the key and the file
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/ds/KeyStore.hpp"
#include "vavuzav/common/ds/OrderedMapErrors.hpp"
#include "vavuzav/common/ds/OrderedMapIterator.hpp"
#include "vavuzav/common/ds/SnapshotIterator.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace vavuzav::common::ds {

template <class K, class V>
class OrderedMap : public master::runtime::MasterMap<K, V> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.OrderedMap";
  using Store = KeyStore<K, V>;

  OrderedMap() = default;
  // The store must be empty: ClientError 8600 otherwise.
  explicit OrderedMap(Store store) : map_(std::move(store)) {
    if (!map_.empty()) throwStoreNotEmpty();
  }
  static OrderedMap createWithExtraInfo(Store store, std::string extraInfo) {
    OrderedMap m(std::move(store));
    m.extraInfo_ = lang::Some(std::move(extraInfo));
    return m;
  }
  static OrderedMap createWithExtraInfo(std::string extraInfo) {
    return createWithExtraInfo(Store(), std::move(extraInfo));
  }

  // The read interface.
  std::vector<V> toArray() const override {
    std::vector<V> out;
    out.reserve(keys_.size());
    for (const auto& k : keys_) out.push_back(map_.find(k)->second);
    return out;
  }
  const std::vector<K>& rawKeys() const override { return keys_; }
  std::vector<K> keys() const override { return keys_; }
  lang::Int length() const override { return static_cast<lang::Int>(keys_.size()); }
  V getOrDefault(const K& key, V fallback) const override {
    auto it = map_.find(key);
    return it == map_.end() ? std::move(fallback) : it->second;
  }
  lang::Option<V> getOption(const K& key) const override {
    auto it = map_.find(key);
    return it == map_.end() ? lang::Option<V>() : lang::Some(it->second);
  }
  lang::Option<V> getByIndex(lang::Int index) const override {
    if (index < 0 || static_cast<std::size_t>(index) >= keys_.size()) return lang::None;
    return lang::Some(map_.find(keys_[static_cast<std::size_t>(index)])->second);
  }
  const V& get(const K& key) const override {
    auto it = map_.find(key);
    if (it == map_.end()) throwMissingKey(key, extraInfo_);
    return it->second;
  }
  bool exists(const K& key) const override { return map_.find(key) != map_.end(); }

  // A new key goes to the end of the order; a present key keeps its place and
  // only its value is replaced. Returns the stored value.
  const V& set(const K& key, V value) {
    auto [it, added] = map_.insert_or_assign(key, std::move(value));
    if (added) keys_.push_back(key);
    return it->second;
  }
  // Like set, but a new key goes to the front.
  void unshift(const K& key, V value) {
    auto [it, added] = map_.insert_or_assign(key, std::move(value));
    if (added) keys_.insert(keys_.begin(), key);
  }
  // Removes the key from the store and from the order; false when absent.
  bool remove(const K& key) {
    if (map_.erase(key) == 0) return false;
    // Matched by the store's own rule, so the key always leaves the order too.
    keys_.erase(std::find_if(keys_.begin(), keys_.end(), [&](const K& k) { return sameKey(k, key); }));
    return true;
  }
  // Removes the last key and returns its value; none on an empty map.
  lang::Option<V> pop() {
    if (keys_.empty()) return lang::None;
    auto it = map_.find(keys_.back());
    lang::Option<V> value = lang::Some(std::move(it->second));
    map_.erase(it);
    keys_.pop_back();
    return value;
  }
  // Reorders the keys by compare(a, b) (negative: a first). Keys that compare
  // equal keep their former order. Values are untouched.
  template <class Compare>
  void sort(Compare&& compare) {
    std::stable_sort(keys_.begin(), keys_.end(), [&](const K& a, const K& b) { return compare(a, b) < 0; });
  }
  // The position of the key in the order, searching from `from`; a negative
  // `from` counts from the end. Keys match by the store's rule (enumeration
  // values by value: they have no identity here). ClientError 8601 when not
  // found.
  lang::Int indexOfKey(const K& key, lang::Int from = 0) const {
    const auto n = static_cast<lang::Int>(keys_.size());
    if (from < 0) from = std::max<lang::Int>(0, lang::wrapAdd(n, from));
    for (lang::Int i = from; i < n; ++i) {
      if (sameKey(keys_[static_cast<std::size_t>(i)], key)) return i;
    }
    throwMissingKey(key, extraInfo_);
  }
  // The stored value or nullptr; never raises. Valid until the key is
  // removed or replaced.
  const V* fastGet(const K& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
  }
  OrderedMapIterator<K, V> iterator() const { return OrderedMapIterator<K, V>(*this); }
  // The values in the store's own order, which is not fixed.
  SnapshotIterator<V> unorderedIterator() const {
    std::vector<V> out;
    out.reserve(map_.size());
    for (const auto& [_, v] : map_) out.push_back(v);
    return SnapshotIterator<V>(std::move(out));
  }
  bool isEmpty() const noexcept { return keys_.empty(); }
  const lang::Option<std::string>& extraInfo() const noexcept { return extraInfo_; }

 private:
  Store map_;
  std::vector<K> keys_;
  lang::Option<std::string> extraInfo_;
};

}  // namespace vavuzav::common::ds
