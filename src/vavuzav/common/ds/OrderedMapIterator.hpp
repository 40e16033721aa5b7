#pragma once
// Walks an OrderedMap's values in key order. The order is copied when the
// iterator is made: keys added later are not visited, and a key removed
// later raises ClientError 8601 when reached. The map must outlive the
// iterator.
#include <cstddef>
#include <string_view>
#include <vector>

#include "vavuzav/common/ds/OrderedMapErrors.hpp"

namespace vavuzav::common::ds {

template <class K, class V>
class OrderedMap;

template <class K, class V>
class OrderedMapIterator {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.OrderedMapIterator";

  explicit OrderedMapIterator(const OrderedMap<K, V>& map) : map_(&map), keys_(map.keys()) {}

  bool hasNext() const noexcept { return pos_ < keys_.size(); }
  // The current value of the next key of the copied order.
  V next() {
    if (!hasNext()) throw lang::TextError("No Value");
    const K& key = keys_[pos_++];
    const V* value = map_->fastGet(key);
    if (value == nullptr) throwMissingKey(key, map_->extraInfo());
    return *value;
  }

 private:
  const OrderedMap<K, V>* map_;
  std::vector<K> keys_;
  std::size_t pos_ = 0;
};

}  // namespace vavuzav::common::ds
