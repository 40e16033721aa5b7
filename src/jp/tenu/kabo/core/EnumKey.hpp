#pragma once
// One value of an enumeration used as a key: a need task of a gear, a
// registry key. Erased to the enumeration's dotted name, the constructor's
// index and its name, so keys of different enumerations live in one list and
// two keys are equal exactly when they are the same constructor of the same
// enumeration. The keys the program uses are constructors without
// parameters; a parameter, if any, does not take part in the comparison.
#include <cstddef>
#include <string>
#include <string_view>

#include "lang/Enum.hpp"
#include "lang/TypeName.hpp"

namespace jp::tenu::kabo::core {

// The dotted name of an enumeration of either shape.
template <class E>
constexpr std::string_view enumTypeName() {
  if constexpr (lang::PlainEnum<E>) {
    return lang::EnumInfo<E>::kTypeName;
  } else {
    return lang::typeNameOf<E>;
  }
}

class EnumKey {
 public:
  constexpr EnumKey() = default;
  template <lang::PlainEnum E>
  constexpr EnumKey(E value)  // NOLINT: an enumeration value converts to its key
      : enumName_(lang::EnumInfo<E>::kTypeName),
        name_(lang::constructorName(value)),
        index_(lang::constructorIndex(value)) {}
  template <lang::TaggedUnion E>
  constexpr EnumKey(const E& value)  // NOLINT: an enumeration value converts to its key
      : enumName_(E::kTypeName), name_(E::kConstructors[value.index()]), index_(value.index()) {}

  constexpr std::string_view enumName() const noexcept { return enumName_; }
  constexpr std::string_view name() const noexcept { return name_; }
  constexpr std::size_t index() const noexcept { return index_; }

  constexpr bool operator==(const EnumKey& o) const noexcept {
    return index_ == o.index_ && enumName_ == o.enumName_;
  }
  // The constructor's name.
  std::string toString() const { return std::string(name_); }

 private:
  std::string_view enumName_;
  std::string_view name_;
  std::size_t index_ = 0;
};

}  // namespace jp::tenu::kabo::core
