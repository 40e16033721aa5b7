#pragma once
// The read interface through which game rules read a master table: its keys
// come in table order. OrderedMap is its implementation.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::master::runtime {

template <class K, class V>
class MasterMap {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.master.runtime.MasterMap";
  virtual ~MasterMap() = default;

  // The values in key order.
  virtual std::vector<V> toArray() const = 0;
  // The key order itself (read only), and a copy of it.
  virtual const std::vector<K>& rawKeys() const = 0;
  virtual std::vector<K> keys() const = 0;
  virtual lang::Int length() const = 0;
  virtual V getOrDefault(const K& key, V fallback) const = 0;
  virtual lang::Option<V> getOption(const K& key) const = 0;
  // The value at a position of the order; none outside 0 .. length - 1.
  virtual lang::Option<V> getByIndex(lang::Int index) const = 0;
  // The value of the key; an absent key raises ClientError 8601.
  virtual const V& get(const K& key) const = 0;
  virtual bool exists(const K& key) const = 0;
};

}  // namespace vavuzav::master::runtime
