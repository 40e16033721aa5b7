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

// An entry's generated reader of the writer's exact JSON form
// (ExactJsonCursor.hpp): whether it read the value at the cursor.
class ExactJsonCursor;
using ExactJsonFn = bool (*)(ExactJsonCursor& cursor, void* value, std::size_t depth);

class Registry {
 public:
  // `entries` in index order, which is ascending key order.
  // `exactJson` by entry (empty, or one an entry, null where the entry has
  // none).
  Registry(std::vector<TypeDescriptor> entries, std::span<const std::string_view> classNames,
           std::span<const std::string_view> enumNames, std::vector<ExactJsonFn> exactJson = {});
  // heldMember_ points into the registry itself.
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // The descriptor registered under exactly this key, or nullptr.
  const TypeDescriptor* lookup(std::string_view key) const noexcept;
  // The descriptor a reference names, or nullptr when its key is not registered.
  const TypeDescriptor* resolve(const TypeRef& ref) const noexcept {
    return ref.index < count_ ? entries_.data() + ref.index : nullptr;
  }
  std::size_t size() const noexcept { return entries_.size(); }
  const TypeDescriptor& at(std::size_t index) const { return entries_.at(index); }
  std::span<const TypeDescriptor> entries() const noexcept { return entries_; }

  // A class (enumeration) of that full name, or none.
  ClassRef findClass(std::string_view fullName) const;
  EnumRef findEnum(std::string_view fullName) const;

  // For a value type held as its member (no null, the member handed over
  // in place: AbstractOps::innerMut), the member's type; null for every
  // other entry, and when the member's key is not registered. Worked out
  // once when the registry is built (it never changes afterwards): the
  // writers resolved it again for every such value. `d` is an entry of
  // this registry.
  const TypeDescriptor* heldMember(const TypeDescriptor& d) const noexcept { return heldMember_[d.index]; }
  // The generated exact-form JSON reader of entry `index` (< size()), or null.
  ExactJsonFn exactJson(std::size_t index) const noexcept { return exactJson_[index]; }

 private:
  std::vector<TypeDescriptor> entries_;
  // entries_.size(), which never changes after the registry is built: a
  // walk resolves every value's type, and the vector's size is a division
  // each time.
  std::uint32_t count_;
  std::span<const std::string_view> classNames_;  // sorted
  std::span<const std::string_view> enumNames_;   // sorted
  std::vector<const TypeDescriptor*> heldMember_;  // by entry
  std::vector<ExactJsonFn> exactJson_;             // by entry
};

// The client's registry of every serialized type, built by the first lookup
// of the run (the start-up routine makes it) and read-only afterwards.
class SerializedTypeRegistry {
 public:
  static const Registry& instance();
  static const TypeDescriptor* lookup(std::string_view key) { return instance().lookup(key); }
};

}  // namespace vavuzav::registry
