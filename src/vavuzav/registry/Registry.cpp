/*
 * Holds the sorted table of type descriptors and answers lookups by key or by index. Key and name
 * searches are binary, so they depend on ascending input, which is not checked here. References
 * resolve by index alone, without comparing keys.
 */
#include "vavuzav/registry/Registry.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "vavuzav/registry/Ops.hpp"
#include "vavuzav/registry/generated/Registry.hpp"

namespace vavuzav::registry {

Registry::Registry(std::vector<TypeDescriptor> entries, std::span<const std::string_view> classNames,
                   std::span<const std::string_view> enumNames, std::vector<ExactJsonFn> exactJson)
    : entries_(std::move(entries)),
      count_(static_cast<std::uint32_t>(entries_.size())),
      classNames_(classNames),
      enumNames_(enumNames),
      heldMember_(entries_.size(), nullptr),
      exactJson_(std::move(exactJson)) {
  // Padded with nulls to one slot per entry, since exactJson() indexes without a bounds check.
  exactJson_.resize(entries_.size(), nullptr);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const TypeDescriptor& d = entries_[i];
    const auto* k = d.getIf<TypeDescriptor::AbstractValue>();
    const auto* ops = static_cast<const AbstractOps*>(d.ops);
    // `ops` is read as AbstractOps only once `k` confirms the kind. Types offering `elements` stay
    // null here too. The stored pointers refer into `entries_`, which must therefore not grow or
    // be reordered.
    if (k && ops && !ops->isNull && !ops->elements && ops->innerMut) heldMember_[i] = resolve(k->underlying);
  }
}

const TypeDescriptor* Registry::lookup(std::string_view key) const noexcept {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const TypeDescriptor& d, std::string_view k) { return d.key < k; });
  // lower_bound gives the first key not less than the one sought: with "a" and "c" registered, "b"
  // lands on "c", and the equality test turns that into nullptr.
  return it != entries_.end() && it->key == key ? &*it : nullptr;
}

ClassRef Registry::findClass(std::string_view fullName) const {
  return std::binary_search(classNames_.begin(), classNames_.end(), fullName) ? ClassRef(std::string(fullName))
                                                                              : ClassRef();
}

EnumRef Registry::findEnum(std::string_view fullName) const {
  return std::binary_search(enumNames_.begin(), enumNames_.end(), fullName) ? EnumRef(std::string(fullName))
                                                                            : EnumRef();
}

const Registry& SerializedTypeRegistry::instance() { return generated::registry(); }

}  // namespace vavuzav::registry
