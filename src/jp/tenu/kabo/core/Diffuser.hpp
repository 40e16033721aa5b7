#pragma once
// The registry of one gear: instances offered to the gear's descendants (and
// to the gear itself) under a type's dotted name or under an enumeration key.
// A lookup starts here and walks up the parent registries; the nearest entry
// wins. Registries are linked when their gears are initialised. Holders do
// not use a Diffuser directly: they register through their preparation tool
// (diffuse) or another gear's outside (otherDiffuse) and read through their
// gear (absorb) or declared fields (Absorb<T>).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/DiffuseEntry.hpp"
#include "jp/tenu/kabo/core/EnumKey.hpp"
#include "lang/SourcePos.hpp"
#include "lang/TypeName.hpp"

namespace jp::tenu::kabo::core {

class GearHolder;

class Diffuser {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.Diffuser";

  // `holder` names the registry in messages; an outer registry given to a
  // root may have none.
  explicit Diffuser(const GearHolder* holder = nullptr) noexcept : holder_(holder) {}
  Diffuser(const Diffuser&) = delete;
  Diffuser& operator=(const Diffuser&) = delete;
  ~Diffuser() { changed(); }

  void setParent(Diffuser* parent) noexcept {
    parent_ = parent;
    changed();
  }

  // A count of the changes of every registry: an entry added or removed, a
  // parent set, a registry disposed or gone. While it stands, every lookup
  // gives what it gave, the same entry at the same address: a caller that
  // asks for the same entry often may keep what it found under the count.
  static std::uint64_t changes() noexcept { return changes_.load(std::memory_order_relaxed); }
  Diffuser* parent() const noexcept { return parent_; }

  // Registers under the type T (the instance's own type when T is void).
  // TenuError 4000 when this registry holds T already.
  template <class T = void, class U>
  void add(const std::shared_ptr<U>& instance) {
    addEntry(DiffuseEntry::forType<T>(instance));
  }
  // Registers under the key. TenuError 4001 when this registry holds the key.
  template <class T = void, class U>
  void addWithKey(const std::shared_ptr<U>& instance, const EnumKey& key) {
    addKeyEntry(DiffuseEntry::forKey<T>(instance, key));
  }

  // The nearest instance registered under T; TenuError 4002 when none is.
  template <class T>
  std::shared_ptr<T> get(lang::SourcePos pos = lang::SourcePos::here()) const {
    return getWithClassName<T>(lang::typeNameOf<T>, pos);
  }
  template <class T>
  std::shared_ptr<T> getWithClassName(std::string_view name, lang::SourcePos pos = lang::SourcePos::here()) const {
    const DiffuseEntry* e = findType(name);
    if (e == nullptr) refuseMissingType(name, pos);
    return e->as<T>();
  }
  // The nearest instance registered under the key; TenuError 4003 when none
  // is.
  template <class T>
  std::shared_ptr<T> getWithKey(const EnumKey& key, lang::SourcePos pos = lang::SourcePos::here()) const {
    const DiffuseEntry* e = findKey(key);
    if (e == nullptr) refuseMissingKey(key, pos);
    return e->as<T>();
  }

  // Remove an entry of this registry only; nothing happens when there is
  // none.
  template <class T>
  void remove() {
    removeWithClassName(lang::typeNameOf<T>);
  }
  void removeWithClassName(std::string_view name);
  void removeWithKey(const EnumKey& key);

  // Removes every entry and unlinks the parent.
  void dispose() noexcept;

  // What the registry and its ancestors hold: per registry, its type entries
  // and then its key entries, each "key:" name " =>value:" text ", ".
  static std::string getDictionaryCondition(const Diffuser& registry);
  // "[Diffuser holder=" the holder "]".
  std::string toString() const;

  // The type-erased layer under the templates.
  void addEntry(DiffuseEntry entry);
  void addKeyEntry(DiffuseEntry entry);
  const DiffuseEntry* findType(std::string_view name) const noexcept;
  const DiffuseEntry* findKey(const EnumKey& key) const noexcept;
  [[noreturn]] void refuseMissingType(std::string_view name, const lang::SourcePos& caller) const;
  [[noreturn]] void refuseMissingKey(const EnumKey& key, const lang::SourcePos& caller) const;

 private:
  std::string holderText() const;
  static void changed() noexcept { changes_.fetch_add(1, std::memory_order_relaxed); }

  static inline std::atomic<std::uint64_t> changes_{1};

  const GearHolder* holder_;
  Diffuser* parent_ = nullptr;
  // Registries hold a handful of entries: flat lists in registration order,
  // empty (no storage) until the first registration of each form.
  std::vector<DiffuseEntry> classEntries_;
  std::vector<DiffuseEntry> enumEntries_;
};

}  // namespace jp::tenu::kabo::core
