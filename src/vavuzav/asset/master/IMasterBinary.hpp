#pragma once
// The two read interfaces through which the table readers reach master
// data: IMasterBinary, one node, and IMasterBinaryMap, the children of a
// keyed node. A table reader knows its shape (key levels, key type of each,
// leaf of one row or of many) and reads the root by it: one of
// getStringMap, getIntMap or getEnumValueMap<E> per key level, then getRow
// or getTable at the leaf. Every call reads and inflates again; each map
// call returns a new map with an empty cache, so readers keep the map they
// were given and store decoded children in its cache by position.
#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/NumberText.hpp"
#include "lang/Option.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/asset/master/EnumKey.hpp"
#include "vavuzav/asset/master/KeyText.hpp"
#include "vavuzav/asset/master/MasterBinarySlice.hpp"
#include "vavuzav/asset/master/MasterDataErrors.hpp"
#include "vavuzav/common/ds/KeyStore.hpp"
#include "vavuzav/common/ds/OrderedMapErrors.hpp"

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

// The children of a keyed node (or of the parts' roots, merged) as read:
// the keys in stored order, each child's byte range and the part it lies
// in. A child's node is made when it is asked for, so reading a map copies
// no file handle, name or budget per child. Keys are found by binary search
// while they came in increasing order (as encoded files store them), else
// through a key store built as the map was read.
template <class K>
class MasterBinaryMap final : public IMasterBinaryMap<K> {
 public:
  struct Child {
    lang::Int offset;
    lang::Int length;
    std::uint32_t part;
  };

  explicit MasterBinaryMap(std::string extraInfo) : extraInfo_(std::move(extraInfo)) {}

  // Reading: the parts' nodes (their input, name and the walk their
  // children share), then each child in order; a key already present
  // raises 7051.
  std::uint32_t addPart(const MasterBinarySlice& part, const KeyedIndex& index) {
    parts_.push_back(std::make_shared<const MasterBinarySlice>(MasterBinarySlice{part.stream, 0, 0, part.debugInfo, index.budget}));
    return static_cast<std::uint32_t>(parts_.size() - 1);
  }
  void reserve(std::size_t n) {
    keys_.reserve(keys_.size() + n);
    children_.reserve(children_.size() + n);
  }
  void add(K key, const KeyedChild& c, std::uint32_t part) {
    if constexpr (kOrdered) {
      if (positions_.empty() && (keys_.empty() || keys_.back() < key)) {
        keys_.push_back(std::move(key));
        children_.push_back(Child{c.offset, c.length, part});
        return;
      }
      // Out of order: the keys so far (increasing, so distinct) go to the
      // store, and every later key is checked there.
      if (positions_.empty()) {
        for (std::size_t i = 0; i < keys_.size(); ++i) positions_.emplace(keys_[i], static_cast<lang::Int>(i));
      }
    }
    if (!positions_.emplace(key, static_cast<lang::Int>(keys_.size())).second) throwDuplicateKey();
    keys_.push_back(std::move(key));
    children_.push_back(Child{c.offset, c.length, part});
  }
  void finish() { cache_.resize(keys_.size()); }

  const std::vector<K>& keys() const override { return keys_; }
  lang::Int length() const override { return static_cast<lang::Int>(keys_.size()); }
  bool exists(const K& key) const override { return find(key) >= 0; }
  lang::Int getIndex(const K& key) const override {
    const lang::Int at = find(key);
    if (at < 0) common::ds::throwMissingKey(key, lang::Option<std::string>(lang::Some(extraInfo_)));
    return at;
  }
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

 private:
  // Text and integer keys have an order to search by; enumeration values
  // are always found through the store.
  static constexpr bool kOrdered = std::is_same_v<K, std::string> || std::is_same_v<K, lang::Int>;

  // The position of the key, or -1.
  lang::Int find(const K& key) const {
    if constexpr (kOrdered) {
      if (positions_.empty()) {
        const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
        return at != keys_.end() && *at == key ? static_cast<lang::Int>(at - keys_.begin()) : -1;
      }
    }
    const auto at = positions_.find(key);
    return at == positions_.end() ? -1 : at->second;
  }
  std::size_t checked(lang::Int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= keys_.size()) {
      throw lang::TextError("master map position " + lang::intToText(index) + " outside 0.." +
                            lang::intToText(length()));
    }
    return static_cast<std::size_t>(index);
  }
  std::string extraInfo_;
  std::vector<K> keys_;
  std::vector<Child> children_;
  // The parts' nodes, offsets and lengths unused: each child node shares
  // its part's, so that making one copies no input, name or walk.
  std::vector<std::shared_ptr<const MasterBinarySlice>> parts_;
  common::ds::KeyStore<K, lang::Int> positions_;
  std::vector<std::any> cache_;
};

// One node of one file: a byte range of a node's file, read on that
// node's walk (the node's own range unused).
class MasterBinary final : public IMasterBinary {
 public:
  explicit MasterBinary(MasterBinarySlice slice)
      : offset_(slice.offset), length_(slice.length), file_(std::make_shared<const MasterBinarySlice>(std::move(slice))) {}
  MasterBinary(std::shared_ptr<const MasterBinarySlice> file, lang::Int offset, lang::Int length)
      : offset_(offset), length_(length), file_(std::move(file)) {}
  Table getTable() override { return file_->tableAt(offset_, length_); }
  Row getRow() override { return file_->rowAt(offset_, length_); }

 protected:
  std::vector<MasterBinarySlice> keyedParts() override { return {file_->within(offset_, length_)}; }
  std::string mapExtraInfo() override { return file_->getExtraInfo(); }

 private:
  lang::Int offset_;
  lang::Int length_;
  std::shared_ptr<const MasterBinarySlice> file_;
};

template <class K>
std::shared_ptr<IMasterBinary> MasterBinaryMap<K>::getByIndex(lang::Int index) const {
  const Child& c = children_[checked(index)];
  return std::make_shared<MasterBinary>(parts_[c.part], c.offset, c.length);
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
  auto map = std::make_shared<MasterBinaryMap<K>>(mapExtraInfo());
  for (const auto& part : keyedParts()) {
    KeyedIndex index = part.readIndex();
    const std::uint32_t at = map->addPart(part, index);
    map->reserve(index.children.size());
    index.budget->expectLeaves(index.children.size());
    for (const auto& c : index.children) map->add(detail::convertKey<K>(c.keyText, part), c, at);
  }
  map->finish();
  return map;
}

// The text and integer key levels that every table reader walks, compiled
// once (IMasterBinary.cpp), not in each table's source.
extern template class MasterBinaryMap<std::string>;
extern template class MasterBinaryMap<lang::Int>;
extern template std::shared_ptr<IMasterBinaryMap<std::string>> IMasterBinary::readMap<std::string>();
extern template std::shared_ptr<IMasterBinaryMap<lang::Int>> IMasterBinary::readMap<lang::Int>();

}  // namespace vavuzav::asset::master
