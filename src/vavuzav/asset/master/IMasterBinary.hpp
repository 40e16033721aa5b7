#pragma once
// The two read interfaces through which the table readers reach master
// data: IMasterBinary, one node, and IMasterBinaryMap, the children of a
// keyed node. A table reader knows its shape (key levels, key type of each,
// leaf of one row or of many) and reads the root by it: one of
// getStringMap, getIntMap or getEnumValueMap<E> per key level, then getRow
// or getTable at the leaf. Every call reads and inflates again; each map
// call returns a new map with an empty cache, so readers keep the map they
// were given and store decoded children in its cache by position.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/asset/master/EnumKey.hpp"
#include "vavuzav/asset/master/KeyText.hpp"
#include "vavuzav/asset/master/MasterBinarySlice.hpp"
#include "vavuzav/asset/master/MasterDataErrors.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"

namespace vavuzav::asset::master {

class IMasterBinary;

template <class K>
class IMasterBinaryMap {
 public:
  virtual ~IMasterBinaryMap() = default;
  // The keys in stored order: the map's own list, not a copy.
  virtual const std::vector<K>& keys() const = 0;
  virtual lang::Int length() const = 0;
  virtual bool exists(const K& key) const = 0;
  // Position in stored order; a missing key raises ClientError 8601.
  virtual lang::Int getIndex(const K& key) const = 0;
  // A new node over the child's bytes; lang::TextError outside [0, length).
  virtual std::shared_ptr<IMasterBinary> getByIndex(lang::Int index) const = 0;
  // The caller's store of decoded children by position.
  virtual bool hasCache(lang::Int index) const = 0;
  virtual const std::any& getCache(lang::Int index) const = 0;
  virtual const std::any& setCache(lang::Int index, std::any value) = 0;

  // The decoded value at a position, built by `make` on first use and kept.
  template <class T, class F>
  const T& cached(lang::Int index, F&& make) {
    if (!hasCache(index)) setCache(index, std::any(T(make())));
    return std::any_cast<const T&>(getCache(index));
  }
};

// A child as a keyed map holds it: its bytes and its stored position.
struct MasterBinaryEntry {
  MasterBinarySlice slice;
  lang::Int index = 0;
};

template <class K>
class MasterBinaryMap;

class IMasterBinary {
 public:
  virtual ~IMasterBinary() = default;
  virtual Table getTable() = 0;
  virtual Row getRow() = 0;

  std::shared_ptr<IMasterBinaryMap<std::string>> getStringMap() { return readMap<std::string>(); }
  std::shared_ptr<IMasterBinaryMap<lang::Int>> getIntMap() { return readMap<lang::Int>(); }
  template <class E>
  std::shared_ptr<IMasterBinaryMap<E>> getEnumValueMap() {
    return readMap<E>();
  }

 protected:
  // The keyed nodes whose keys the map merges, in order: the node itself,
  // or one root per part file of a table.
  virtual std::vector<MasterBinarySlice> keyedParts() = 0;
  // The extra info of the map's missing-key message.
  virtual std::string mapExtraInfo() = 0;

 private:
  template <class K>
  std::shared_ptr<IMasterBinaryMap<K>> readMap();
};

template <class K>
class MasterBinaryMap final : public IMasterBinaryMap<K> {
 public:
  using Map = common::ds::OrderedMap<K, MasterBinaryEntry>;
  explicit MasterBinaryMap(Map map) : map_(std::move(map)), cache_(static_cast<std::size_t>(map_.length())) {}

  const std::vector<K>& keys() const override { return map_.rawKeys(); }
  lang::Int length() const override { return map_.length(); }
  bool exists(const K& key) const override { return map_.exists(key); }
  lang::Int getIndex(const K& key) const override { return map_.get(key).index; }
  std::shared_ptr<IMasterBinary> getByIndex(lang::Int index) const override;
  bool hasCache(lang::Int index) const override {
    return index >= 0 && static_cast<std::size_t>(index) < cache_.size() && cache_[index].has_value();
  }
  const std::any& getCache(lang::Int index) const override { return cache_.at(checked(index)); }
  const std::any& setCache(lang::Int index, std::any value) override {
    auto& slot = cache_.at(checked(index));
    slot = std::move(value);
    return slot;
  }
  // The child slices by key, for readers that walk the raw structure.
  const Map& map() const noexcept { return map_; }

 private:
  std::size_t checked(lang::Int index) const {
    if (index < 0 || index >= map_.length()) {
      throw lang::TextError("master map position " + lang::intToText(index) + " outside 0.." +
                            lang::intToText(map_.length()));
    }
    return static_cast<std::size_t>(index);
  }
  Map map_;
  std::vector<std::any> cache_;
};

// One node of one file.
class MasterBinary final : public IMasterBinary {
 public:
  explicit MasterBinary(MasterBinarySlice slice) : slice_(std::move(slice)) {}
  Table getTable() override { return slice_.getTable(); }
  Row getRow() override { return slice_.getRow(); }
  const MasterBinarySlice& slice() const noexcept { return slice_; }

 protected:
  std::vector<MasterBinarySlice> keyedParts() override { return {slice_}; }
  std::string mapExtraInfo() override { return slice_.getExtraInfo(); }

 private:
  MasterBinarySlice slice_;
};

template <class K>
std::shared_ptr<IMasterBinary> MasterBinaryMap<K>::getByIndex(lang::Int index) const {
  auto entry = map_.getByIndex(static_cast<lang::Int>(checked(index)));
  return std::make_shared<MasterBinary>(entry.get().slice);
}

namespace detail {
template <class E>
std::string_view enumTypeName() {
  if constexpr (lang::PlainEnum<E>) {
    return lang::EnumInfo<E>::kTypeName;
  } else {
    return E::kTypeName;
  }
}
template <class K>
K convertKey(std::string_view text, const MasterBinarySlice& part) {
  if constexpr (std::is_same_v<K, std::string>) {
    return std::string(text);
  } else {
    auto v = parseIntKey(text);
    if (!v) throwCorrupt("key \"" + std::string(text) + "\" is not a decimal integer", part.getExtraInfo());
    if constexpr (std::is_same_v<K, lang::Int>) {
      return *v;
    } else {
      std::optional<K> e = *v < 0 ? std::nullopt : enumValueAt<K>(static_cast<std::size_t>(*v));
      if (!e) {
        throwCorrupt("key " + std::string(text) + " names no constructor without arguments of " +
                         std::string(enumTypeName<K>()),
                     part.getExtraInfo());
      }
      return std::move(*e);
    }
  }
}
}  // namespace detail

template <class K>
std::shared_ptr<IMasterBinaryMap<K>> IMasterBinary::readMap() {
  auto map = MasterBinaryMap<K>::Map::createWithExtraInfo(mapExtraInfo());
  lang::Int position = 0;
  for (const auto& part : keyedParts()) {
    KeyedIndex index = part.readIndex();
    for (const auto& c : index.children) {
      K key = detail::convertKey<K>(c.keyText, part);
      if (map.exists(key)) throwDuplicateKey();
      map.set(key, MasterBinaryEntry{part.child(index, c), position++});
    }
  }
  return std::make_shared<MasterBinaryMap<K>>(std::move(map));
}

// The text and integer key levels that every table reader walks, compiled
// once (IMasterBinary.cpp), not in each table's source.
extern template class MasterBinaryMap<std::string>;
extern template class MasterBinaryMap<lang::Int>;
extern template std::shared_ptr<IMasterBinaryMap<std::string>> IMasterBinary::readMap<std::string>();
extern template std::shared_ptr<IMasterBinaryMap<lang::Int>> IMasterBinary::readMap<lang::Int>();

}  // namespace vavuzav::asset::master
