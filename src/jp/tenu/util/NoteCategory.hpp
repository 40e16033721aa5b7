#pragma once
// One log category as the tagged logger sees it: a value of any category
// enumeration (the client's, the framework's or the library's own), erased
// to its enumeration's dotted name, its index and its constructor name. Two
// categories match when they are the same value of the same enumeration.
// A default-made category is "no category": it is printed as "null" and
// matches nothing, so a display list holding only it shows no logger.
#include <cstddef>
#include <string_view>

#include "lang/Enum.hpp"

namespace jp::tenu::util {

class NoteCategory {
 public:
  constexpr NoteCategory() = default;
  template <lang::PlainEnum E>
  constexpr NoteCategory(E value)  // NOLINT: any category value converts
      : enumName_(lang::EnumInfo<E>::kTypeName),
        name_(lang::constructorName(value)),
        index_(lang::constructorIndex(value)),
        some_(true) {}

  constexpr bool isSome() const noexcept { return some_; }
  constexpr std::string_view name() const noexcept { return some_ ? name_ : std::string_view("null"); }
  constexpr std::string_view enumName() const noexcept { return enumName_; }
  constexpr std::size_t index() const noexcept { return index_; }

  // Whether the two are one category; "no category" matches nothing.
  constexpr bool matches(const NoteCategory& o) const noexcept {
    return some_ && o.some_ && index_ == o.index_ && enumName_ == o.enumName_;
  }
  // Value equality (two "no category" values are equal), for records that
  // hold category lists; filtering uses matches.
  constexpr bool operator==(const NoteCategory&) const = default;

 private:
  std::string_view enumName_;
  std::string_view name_;
  std::size_t index_ = 0;
  bool some_ = false;
};

}  // namespace jp::tenu::util
