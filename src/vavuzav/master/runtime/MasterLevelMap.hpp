#pragma once
// The map of one key level of a master table: its keys in stored order,
// each with its value (the next level, or the row). It offers the read
// interface (MasterMap) the rules read tables through, with the ordered
// map's rules for setting a key and for a missing one (ClientError 8601
// naming the key and the table).
//
// A table source builds one of these per level of each table it defines.
// The key lookup and the order (MasterLevelKeys) depend on the key type
// alone and are compiled once, in MasterLevelMap.cpp, for texts and
// integers; what each value type compiles is a vector of its values and
// thin readers over it, where an ordered map per level compiled a hash
// table of the values and its nodes for every level of every table.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace vavuzav::master::runtime {

// The keys of a level in order, each with its position.
template <class K>
class MasterLevelKeys {
 public:
  MasterLevelKeys();
  explicit MasterLevelKeys(std::string extraInfo);
  MasterLevelKeys(const MasterLevelKeys&);
  MasterLevelKeys(MasterLevelKeys&&) noexcept;
  MasterLevelKeys& operator=(const MasterLevelKeys&);
  MasterLevelKeys& operator=(MasterLevelKeys&&) noexcept;
  ~MasterLevelKeys();

  // The position of the key: a new key goes last (added is true), a present
  // one keeps its place.
  std::pair<std::size_t, bool> add(const K& key);
  // The position of the key, or -1 when absent.
  std::ptrdiff_t find(const K& key) const;
  // The position of the key; ClientError 8601 when absent.
  std::size_t at(const K& key) const;
  const std::vector<K>& keys() const noexcept { return keys_; }
  std::vector<K> copyKeys() const;
  const lang::Option<std::string>& extraInfo() const noexcept { return extraInfo_; }

 private:
  std::unordered_map<K, std::size_t> positions_;
  std::vector<K> keys_;
  lang::Option<std::string> extraInfo_;
};

extern template class MasterLevelKeys<std::string>;
extern template class MasterLevelKeys<lang::Int>;

template <class K, class V>
class MasterLevelMap final : public MasterMap<K, V> {
 public:
  MasterLevelMap() = default;
  // An empty level whose missing keys name `extraInfo`.
  explicit MasterLevelMap(std::string extraInfo) : keys_(std::move(extraInfo)) {}

  std::vector<V> toArray() const override { return values_; }
  const std::vector<K>& rawKeys() const override { return keys_.keys(); }
  std::vector<K> keys() const override { return keys_.copyKeys(); }
  lang::Int length() const override { return static_cast<lang::Int>(values_.size()); }
  V getOrDefault(const K& key, V fallback) const override {
    const auto i = keys_.find(key);
    return i < 0 ? std::move(fallback) : values_[static_cast<std::size_t>(i)];
  }
  lang::Option<V> getOption(const K& key) const override {
    const auto i = keys_.find(key);
    return i < 0 ? lang::Option<V>() : lang::Some(values_[static_cast<std::size_t>(i)]);
  }
  lang::Option<V> getByIndex(lang::Int index) const override {
    if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) return lang::None;
    return lang::Some(values_[static_cast<std::size_t>(index)]);
  }
  const V& get(const K& key) const override { return values_[keys_.at(key)]; }
  bool exists(const K& key) const override { return keys_.find(key) >= 0; }

  // A new key goes to the end of the order; a present key keeps its place and
  // only its value is replaced.
  void set(const K& key, V value) {
    const auto [i, added] = keys_.add(key);
    if (added)
      values_.push_back(std::move(value));
    else
      values_[i] = std::move(value);
  }
  // The stored value or nullptr; never raises.
  const V* fastGet(const K& key) const {
    const auto i = keys_.find(key);
    return i < 0 ? nullptr : &values_[static_cast<std::size_t>(i)];
  }
  bool isEmpty() const noexcept { return values_.empty(); }
  const lang::Option<std::string>& extraInfo() const noexcept { return keys_.extraInfo(); }

 private:
  MasterLevelKeys<K> keys_;
  std::vector<V> values_;
};

}  // namespace vavuzav::master::runtime
