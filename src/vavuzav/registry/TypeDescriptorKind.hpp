#pragma once
// The positions of a descriptor's twelve kinds in `TypeDescriptor`'s
// alternatives, for the readers that switch on `d.v.index()`, the
// alternative at one of them, and an enumeration's constructor by name.
// Include it only in the codec sources.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "lang/Union.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"

namespace vavuzav::registry::descriptorKind {

enum Kind : std::size_t {
  kAnonymousRecord,
  kClassRecord,
  kEnumeration,
  kKeyedMap,
  kAbstractValue,
  kCollection,
  kPrimitive,
  kText,
  kClassName,
  kEnumName,
  kBytes,
  kStringKeyedObject
};

template <std::size_t K>
const auto& as(const TypeDescriptor& d) noexcept {
  return *lang::get_if<K>(&d.v);
}

// The index of the constructor named `name`, from the names sorted by
// name; false when the enumeration has none of that name.
inline bool constructorByName(const TypeDescriptor::Enumeration& k, std::string_view name, std::size_t& out) noexcept {
  const auto it = std::lower_bound(k.byName.begin(), k.byName.end(), name,
                                   [](const ConstructorIndex& c, std::string_view n) { return c.name < n; });
  if (it == k.byName.end() || it->name != name) return false;
  out = it->index;
  return true;
}

}  // namespace vavuzav::registry::descriptorKind
