#pragma once
// A closed table of serialized types: every entry's descriptor by its key,
// and the names of the classes and enumerations that ClassName and EnumName
// values may name. Made by the generated code from the schema, complete and
// unchanging once built.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "vavuzav/registry/ClassRef.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"

namespace vavuzav::registry {

class Registry {
 public:
  // `entries` in index order, which is ascending key order.
  Registry(std::vector<TypeDescriptor> entries, std::span<const std::string_view> classNames,
           std::span<const std::string_view> enumNames);

  // The descriptor registered under exactly this key, or nullptr.
  const TypeDescriptor* lookup(std::string_view key) const noexcept;
  // The descriptor a reference names, or nullptr when its key is not registered.
  const TypeDescriptor* resolve(const TypeRef& ref) const noexcept {
    return ref.index < entries_.size() ? &entries_[ref.index] : nullptr;
  }
  std::size_t size() const noexcept { return entries_.size(); }
  const TypeDescriptor& at(std::size_t index) const { return entries_.at(index); }
  std::span<const TypeDescriptor> entries() const noexcept { return entries_; }

  // A class (enumeration) of that full name, or none.
  ClassRef findClass(std::string_view fullName) const;
  EnumRef findEnum(std::string_view fullName) const;

 private:
  std::vector<TypeDescriptor> entries_;
  std::span<const std::string_view> classNames_;  // sorted
  std::span<const std::string_view> enumNames_;   // sorted
};

// The client's registry of every serialized type, built by the first lookup
// of the run (the start-up routine makes it) and read-only afterwards.
class SerializedTypeRegistry {
 public:
  static const Registry& instance();
  static const TypeDescriptor* lookup(std::string_view key) { return instance().lookup(key); }
};

}  // namespace vavuzav::registry
