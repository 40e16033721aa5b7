#pragma once
// The positions of a descriptor's twelve kinds in `TypeDescriptor`'s
// alternatives, for the readers that switch on `d.v.index()`, and the
// alternative at one of them. Include it only in the codec sources.
#include <cstddef>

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

}  // namespace vavuzav::registry::descriptorKind
