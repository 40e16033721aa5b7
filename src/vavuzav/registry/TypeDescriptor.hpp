#pragma once
// The description of one serialized type, by which the serializer writes and
// reads its values. A descriptor never holds another descriptor: it names
// each nested type by its registry key (TypeRef), so types may refer to
// themselves through other types. The registry resolves each key to its entry
// when it is built; `index` is that entry, or kUnregistered for a key nobody
// has described yet.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"

namespace vavuzav::registry {

enum class PrimitiveKind : std::uint8_t { Int = 0, Bool = 1, Float = 2 };
enum class KeyKind : std::uint8_t { Text = 0, Integer = 1 };
enum class CollectionFlavour : std::uint8_t { Array = 0, LinkedList = 1, Vector = 2 };

inline constexpr std::uint32_t kUnregistered = 0xFFFFFFFFu;

struct TypeRef {
  std::string_view key;
  std::uint32_t index = kUnregistered;
};

struct FieldInfo {
  std::string_view name;
  TypeRef type;
  bool secret = false;  // a credential: always written as the empty text
};

struct ConstructorIndex {
  std::string_view name;
  std::uint32_t index;
};

namespace TypeDescriptor_ {
struct AnonymousRecord {
  std::span<const FieldInfo> fields;  // ascending names
  auto tie() const { return std::tie(fields); }
};
struct ClassRecord {
  std::string_view className;
  std::span<const FieldInfo> fields;  // declared order, inherited fields first
  auto tie() const { return std::tie(className, fields); }
};
struct Enumeration {
  std::string_view enumName;
  std::span<const std::string_view> constructors;         // index -> name
  std::span<const ConstructorIndex> byName;               // sorted by name
  std::span<const std::span<const TypeRef>> parameters;   // index -> parameter types
  // index -> bit j set: parameter j is a credential, always written as the
  // empty text (empty when the enumeration has none).
  std::span<const std::uint64_t> secretParameters;
  auto tie() const { return std::tie(enumName, constructors, byName, parameters, secretParameters); }
};
struct KeyedMap {
  KeyKind keyKind;
  TypeRef value;
  auto tie() const { return std::tie(keyKind, value); }
};
struct AbstractValue {
  TypeRef underlying;
  auto tie() const { return std::tie(underlying); }
};
struct Collection {
  TypeRef element;
  CollectionFlavour flavour;
  auto tie() const { return std::tie(element, flavour); }
};
struct Primitive {
  bool nullable;
  PrimitiveKind kind;
  auto tie() const { return std::tie(nullable, kind); }
};
struct Text {
  auto tie() const { return std::tie(); }
};
struct ClassName {
  auto tie() const { return std::tie(); }
};
struct EnumName {
  auto tie() const { return std::tie(); }
};
struct Bytes {
  auto tie() const { return std::tie(); }
};
struct StringKeyedObject {
  TypeRef value;
  auto tie() const { return std::tie(value); }
};
}  // namespace TypeDescriptor_

// The twelve kinds, in their fixed order, plus how this build realises the
// type in C++: the operation table over values of the C++ type (the class
// and enumeration handles of the format) and a tag of that C++ type.
struct TypeDescriptor
    : lang::Enum<TypeDescriptor_::AnonymousRecord, TypeDescriptor_::ClassRecord, TypeDescriptor_::Enumeration,
                 TypeDescriptor_::KeyedMap, TypeDescriptor_::AbstractValue, TypeDescriptor_::Collection,
                 TypeDescriptor_::Primitive, TypeDescriptor_::Text, TypeDescriptor_::ClassName,
                 TypeDescriptor_::EnumName, TypeDescriptor_::Bytes, TypeDescriptor_::StringKeyedObject> {
  using AnonymousRecord = TypeDescriptor_::AnonymousRecord;
  using ClassRecord = TypeDescriptor_::ClassRecord;
  using Enumeration = TypeDescriptor_::Enumeration;
  using KeyedMap = TypeDescriptor_::KeyedMap;
  using AbstractValue = TypeDescriptor_::AbstractValue;
  using Collection = TypeDescriptor_::Collection;
  using Primitive = TypeDescriptor_::Primitive;
  using Text = TypeDescriptor_::Text;
  using ClassName = TypeDescriptor_::ClassName;
  using EnumName = TypeDescriptor_::EnumName;
  using Bytes = TypeDescriptor_::Bytes;
  using StringKeyedObject = TypeDescriptor_::StringKeyedObject;
  static constexpr std::string_view kTypeName = "vavuzav.registry.TypeDescriptor";
  static constexpr std::array<std::string_view, 12> kConstructors{
      "AnonymousRecord", "ClassRecord", "Enumeration", "KeyedMap", "AbstractValue", "Collection",
      "Primitive",       "Text",        "ClassName",   "EnumName", "Bytes",         "StringKeyedObject"};

  TypeDescriptor() = default;
  template <class Kind>
  TypeDescriptor(Kind kind, std::string_view key, std::uint32_t index, const void* ops, const void* cppType)
      : Enum(std::move(kind)), key(key), index(index), ops(ops), cppType(cppType) {}

  std::string_view key;
  std::uint32_t index = kUnregistered;
  const void* ops = nullptr;      // the kind's operation table (Ops.hpp), or null for fixed C++ types
  const void* cppType = nullptr;  // typeTag<T>() of the C++ type holding values of this key
};

// One address per C++ type, the same in every translation unit.
template <class T>
inline constexpr char kTypeTagOf = 0;
template <class T>
constexpr const void* typeTag() {
  return &kTypeTagOf<T>;
}

}  // namespace vavuzav::registry
