#pragma once
// One logged thing as the record/replay controller holds it: an input that
// arrived at once (Instant), one whose arrival depends on outside work
// (Ready), or the logic state a log starts from (Snapshot). The controller
// never knows the game's types: the value is opaque, typed by a table of
// the operations it needs (its kind, equality, sameness, text form) that
// the owner of the value's type provides, one table per type, named by the
// type's registry key.
//
// The owner of a type T makes T (and what converts to T) usable as a
// Logway by specialising LogwayTypeOf:
//
//   template <class T> requires std::is_convertible_v<T, GameLogway>
//   struct jp::tenu::kabo::reproduce::LogwayTypeOf<T> {
//     using Value = GameLogway;
//     static const Logway::Type& get();   // one table for the program's life
//   };
//
// Values are immutable and shared by the copies of a Logway.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "lang/Cells.hpp"

namespace jp::tenu::kabo::reproduce {

// Specialised by the owner of a type; see above.
template <class T>
struct LogwayTypeOf;

template <class T>
concept LogwayValue = requires {
  typename LogwayTypeOf<std::remove_cvref_t<T>>::Value;
  LogwayTypeOf<std::remove_cvref_t<T>>::get();
};

class Logway {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.Logway";

  enum class Kind : std::uint8_t { Instant, Ready, Snapshot };

  struct Type {
    // The registry key of the values' type.
    std::string_view key;
    Kind (*kind)(const void* value);
    bool (*equal)(const void* a, const void* b);
    // Same kind, and for Instant and Ready records the owner pairs a live
    // input with its logged copy by; two snapshots are always the same.
    bool (*same)(const void* a, const void* b);
    // "Instant([SectionCommandRecord index: -1, command: BackButton(0)])".
    std::string (*text)(const void* value);
  };

  template <LogwayValue T>
  Logway(T&& value)  // NOLINT(google-explicit-constructor): the owner's values are logways
      : type_(&LogwayTypeOf<std::remove_cvref_t<T>>::get()),
        value_(made<typename LogwayTypeOf<std::remove_cvref_t<T>>::Value>(std::forward<T>(value))) {}

  // The value made in place from a, as V is made from it: a logway made
  // for every input, whose value would otherwise be made first and then
  // moved into its cell.
  template <LogwayValue V, class... A>
  explicit Logway(std::in_place_type_t<V>, A&&... a)
      : type_(&LogwayTypeOf<V>::get()),
        value_(made<typename LogwayTypeOf<V>::Value>(std::forward<A>(a)...)) {}

  const Type& type() const noexcept { return *type_; }
  Kind kind() const { return type_->kind(value_.get()); }
  bool isSame(const Logway& other) const {
    return type_ == other.type_ && type_->same(value_.get(), other.value_.get());
  }
  std::string toString() const { return type_->text(value_.get()); }
  // Values of one type, equal by that type's equality.
  friend bool operator==(const Logway& a, const Logway& b) {
    return a.type_ == b.type_ && (a.value_ == b.value_ || a.type_->equal(a.value_.get(), b.value_.get()));
  }

  // The value as its owner's type, or nullptr when it is of another type.
  template <class V>
  const V* getIf() const noexcept {
    using Traits = LogwayTypeOf<V>;
    static_assert(std::is_same_v<typename Traits::Value, V>, "read a logway as the type its table is for");
    return type_ == &Traits::get() ? static_cast<const V*>(value_.get()) : nullptr;
  }

 private:
  // The shared value, in a cell of its own size (lang/Cells.hpp): one is
  // made for every input and the record log keeps it.
  template <class Value, class... A>
  static std::shared_ptr<const void> made(A&&... a) {
    return std::allocate_shared<const Value>(::lang::CellAllocator<Value>(), std::forward<A>(a)...);
  }

  const Type* type_;
  std::shared_ptr<const void> value_;
};

}  // namespace jp::tenu::kabo::reproduce
