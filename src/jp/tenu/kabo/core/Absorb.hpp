#pragma once
// Fields filled from the registry, searched upward through the tree, before
// the holder's own preparation handlers run. One line per field, named by
// the registered type's dotted name (its kTypeName or lang::TypeName):
//
//   class ShopSection : public GearHolderImpl {
//     Absorb<vavuzav::config::core::DevConfig> config{gear};      // by type
//     AbsorbWithKey<RemoteForShop> remote{gear, RemoteKey::Main};  // by key
//     ...
//   };
//
// A field whose entry no ancestor registered fails the holder's
// initialisation with TenuError 4002 (type) or 4003 (key). With injection
// turned off (disableAutoInitialize) a field keeps what it was made with.
// Reading an empty field is the plain text error "No Value".
#include <memory>
#include <source_location>
#include <utility>

#include "jp/tenu/kabo/core/AbsorbTarget.hpp"
#include "jp/tenu/kabo/core/EnumKey.hpp"
#include "jp/tenu/kabo/core/Gear.hpp"
#include "lang/TextError.hpp"
#include "lang/TypeName.hpp"

namespace jp::tenu::kabo::core {

// The read side both field kinds share.
template <class T>
class AbsorbedValue {
 public:
  T* operator->() const { return &require(); }
  T& operator*() const { return require(); }
  const std::shared_ptr<T>& get() const noexcept { return value_; }
  explicit operator bool() const noexcept { return static_cast<bool>(value_); }
  void set(std::shared_ptr<T> value) noexcept { value_ = std::move(value); }

 protected:
  explicit AbsorbedValue(std::shared_ptr<T> initial) noexcept : value_(std::move(initial)) {}
  T& require() const {
    if (!value_) throw lang::TextError("No Value");
    return *value_;
  }
  std::shared_ptr<T> value_;
};

// Filled with the instance registered under T's dotted name.
template <class T>
class Absorb final : public AbsorbTarget, public AbsorbedValue<T> {
 public:
  explicit Absorb(Gear& gear, std::source_location at = std::source_location::current())
      : AbsorbTarget(gear, &Absorb::fill, at), AbsorbedValue<T>(nullptr) {}
  Absorb(Gear& gear, std::shared_ptr<T> initial, std::source_location at = std::source_location::current())
      : AbsorbTarget(gear, &Absorb::fill, at), AbsorbedValue<T>(std::move(initial)) {}

 private:
  static void fill(AbsorbTarget& self, Gear& gear) {
    auto& field = static_cast<Absorb&>(self);
    const Diffuser& registry = gear.diffuser();
    const DiffuseEntry* e = registry.findType(lang::typeNameOf<T>);
    if (e == nullptr) registry.refuseMissingType(lang::typeNameOf<T>, lang::SourcePos::from(field.declaredAt()));
    field.value_ = e->as<T>();
  }
};

// Filled with the instance registered under the key, which must have been
// registered as a T.
template <class T>
class AbsorbWithKey final : public AbsorbTarget, public AbsorbedValue<T> {
 public:
  AbsorbWithKey(Gear& gear, EnumKey key, std::source_location at = std::source_location::current())
      : AbsorbTarget(gear, &AbsorbWithKey::fill, at), AbsorbedValue<T>(nullptr), key_(key) {}
  AbsorbWithKey(Gear& gear, EnumKey key, std::shared_ptr<T> initial,
                std::source_location at = std::source_location::current())
      : AbsorbTarget(gear, &AbsorbWithKey::fill, at), AbsorbedValue<T>(std::move(initial)), key_(key) {}

  const EnumKey& key() const noexcept { return key_; }

 private:
  static void fill(AbsorbTarget& self, Gear& gear) {
    auto& field = static_cast<AbsorbWithKey&>(self);
    const Diffuser& registry = gear.diffuser();
    const DiffuseEntry* e = registry.findKey(field.key_);
    if (e == nullptr) registry.refuseMissingKey(field.key_, lang::SourcePos::from(field.declaredAt()));
    field.value_ = e->as<T>();
  }
  EnumKey key_;
};

}  // namespace jp::tenu::kabo::core
