#pragma once
// One registry entry: an instance offered under a type's dotted name or
// under an enumeration key, with what it takes to hand it back typed and to
// write it in messages. Built only by the registering operations, which
// refuse an empty instance or one that is not of the type.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "jp/tenu/kabo/core/EnumKey.hpp"
#include "lang/TextError.hpp"
#include "lang/TypeName.hpp"

namespace jp::tenu::kabo::core {

namespace detail {

// One address per C++ type: tells whether a stored instance is of the type
// a lookup asks for.
template <class T>
struct RegistryTypeTag {
  static constexpr char id = 0;
};
template <class T>
constexpr const void* registryTypeTag() noexcept {
  return &RegistryTypeTag<T>::id;
}

template <class T>
std::string_view registryTypeName() {
  if constexpr (lang::HasTypeName<T>) {
    return lang::typeNameOf<T>;
  } else {
    return "(unnamed type)";
  }
}

// An instance in messages: its toString() when it has one, else its type.
template <class T>
std::string instanceText(const void* p) {
  if (p == nullptr) return "null";
  const T& v = *static_cast<const T*>(p);
  if constexpr (requires { v.toString(); }) {
    return std::string(v.toString());
  } else {
    return "[" + std::string(registryTypeName<T>()) + "]";
  }
}

// The instance seen as a T: an upcast when the static types allow it, else a
// checked cast; empty when it is not a T.
template <class T, class U>
std::shared_ptr<T> castInstance(const std::shared_ptr<U>& instance) {
  if constexpr (std::is_convertible_v<U*, T*>) {
    return instance;
  } else if constexpr (std::is_polymorphic_v<U>) {
    return std::dynamic_pointer_cast<T>(instance);
  } else {
    static_assert(std::is_convertible_v<U*, T*>, "the instance can never be of this type");
    return nullptr;
  }
}

}  // namespace detail

struct DiffuseEntry {
  std::string_view name;      // type entries: the type's dotted name
  EnumKey key;                // keyed entries: the key
  std::string_view typeName;  // the type the instance is stored as
  const void* typeTag = nullptr;
  std::shared_ptr<void> instance;
  std::string (*text)(const void*) = nullptr;

  std::string instanceText() const { return text(instance.get()); }

  // The instance as a T; a plain text error when it was stored as another
  // type under the same name.
  template <class T>
  std::shared_ptr<T> as() const {
    if (typeTag != detail::registryTypeTag<T>()) {
      throw lang::TextError("型の違うインスタンスがabsorbされています " + instanceText() + " " +
                            std::string(detail::registryTypeName<T>()));
    }
    return std::static_pointer_cast<T>(instance);
  }

  // An entry under the type T (U itself when T is void).
  template <class T, class U>
  static DiffuseEntry forType(const std::shared_ptr<U>& instance) {
    using S = std::conditional_t<std::is_void_v<T>, U, T>;
    static_assert(lang::HasTypeName<S>, "a type registered by name needs kTypeName or lang::TypeName");
    DiffuseEntry e = typed<S>(instance);
    e.name = lang::typeNameOf<S>;
    return e;
  }

  // An entry under a key, holding the instance as a T (U itself when T is
  // void).
  template <class T, class U>
  static DiffuseEntry forKey(const std::shared_ptr<U>& instance, const EnumKey& key) {
    using S = std::conditional_t<std::is_void_v<T>, U, T>;
    DiffuseEntry e = typed<S>(instance);
    e.name = key.enumName();
    e.key = key;
    return e;
  }

 private:
  template <class S, class U>
  static DiffuseEntry typed(const std::shared_ptr<U>& instance) {
    if (!instance) throw lang::TextError("diffuseされるインスタンスがありません null");
    std::shared_ptr<S> asS = detail::castInstance<S>(instance);
    if (!asS) {
      throw lang::TextError("型の違うインスタンスがdiffuseされています " +
                            detail::instanceText<U>(instance.get()) + " " +
                            std::string(detail::registryTypeName<S>()));
    }
    DiffuseEntry e;
    e.typeName = detail::registryTypeName<S>();
    e.typeTag = detail::registryTypeTag<S>();
    e.text = &detail::instanceText<S>;
    // The stored pointer is the address of the S part of the instance.
    e.instance = std::shared_ptr<void>(std::move(asS));
    return e;
  }
};

}  // namespace jp::tenu::kabo::core
