#pragma once
// Option: some value or none. Reading the value of none throws the plain
// text "No Value". Values are held by value; share with std::shared_ptr.
//
// The storage is written here rather than borrowed from std::optional: an
// optional field is in most generated records, and std::optional's
// constructor and assignment templates, with the trait checks behind each,
// were instantiated again in every file naming such a record. The behaviour
// is std::optional's: special members trivial where the value's are, a
// moved-from option still holds its (moved-from) value, an assignment between
// two held values assigns the value.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "lang/TextError.hpp"
#include "lang/Traits.hpp"

namespace lang {

struct NoneT {
  constexpr bool operator==(const NoneT&) const = default;
};
inline constexpr NoneT None{};

template <class T>
class Option {
  static constexpr bool kTrivialDestroy = traits::kTriviallyDestructible<T>;
  static constexpr bool kCopyable = traits::kCopyConstructible<T>;
  static constexpr bool kMovable = traits::kMoveConstructible<T>;
  static constexpr bool kTrivialCopy = traits::kTriviallyCopyConstructible<T>;
  static constexpr bool kTrivialMove = traits::kTriviallyMoveConstructible<T>;
  static constexpr bool kCopyAssignable = kCopyable && traits::kCopyAssignable<T>;
  static constexpr bool kMoveAssignable = kMovable && traits::kMoveAssignable<T>;
  static constexpr bool kTrivialCopyAssign =
      kTrivialDestroy && kTrivialCopy && traits::kTriviallyCopyAssignable<T>;
  static constexpr bool kTrivialMoveAssign =
      kTrivialDestroy && kTrivialMove && traits::kTriviallyMoveAssignable<T>;
  static constexpr bool kNothrowMove = traits::kNothrowMoveConstructible<T>;
  static constexpr bool kNothrowMoveAssign = kNothrowMove && traits::kNothrowMoveAssignable<T>;
  static constexpr bool kZeroedWhenNone = traits::kTriviallyCopyable<T> && traits::kTriviallyDefaultConstructible<T>;

 public:
  using value_type = T;
  // A trivial value is zeroed while absent, so that copying a none copies
  // initialised bytes (the compiler's uninitialised-read analysis follows
  // the trivial copy into the value); any other starts with the empty member.
  Option() noexcept requires kZeroedWhenNone : value_() {}
  Option() noexcept requires(!kZeroedWhenNone) : empty_() {}
  Option(NoneT) noexcept : Option() {}  // NOLINT: none converts
  static Option some(T v) { return Option(InPlace{}, std::move(v)); }

  Option(const Option&) requires kTrivialCopy = default;
  Option(const Option& o) requires(kCopyable && !kTrivialCopy) : empty_() {
    if (o.has_) make(o.value_);
  }
  Option(const Option&) requires(!kCopyable) = delete;

  Option(Option&&) noexcept requires kTrivialMove = default;
  Option(Option&& o) noexcept(kNothrowMove) requires(kMovable && !kTrivialMove) : empty_() {
    if (o.has_) make(std::move(o.value_));
  }
  Option(Option&&) requires(!kMovable) = delete;

  Option& operator=(const Option&) requires kTrivialCopyAssign = default;
  Option& operator=(const Option& o) requires(kCopyAssignable && !kTrivialCopyAssign) {
    if (has_ && o.has_) {
      value_ = o.value_;
    } else if (o.has_) {
      make(o.value_);
    } else {
      reset();
    }
    return *this;
  }
  Option& operator=(const Option&) requires(!kCopyAssignable) = delete;

  Option& operator=(Option&&) noexcept requires kTrivialMoveAssign = default;
  Option& operator=(Option&& o) noexcept(kNothrowMoveAssign) requires(kMoveAssignable && !kTrivialMoveAssign) {
    if (has_ && o.has_) {
      value_ = std::move(o.value_);
    } else if (o.has_) {
      make(std::move(o.value_));
    } else {
      reset();
    }
    return *this;
  }
  Option& operator=(Option&&) requires(!kMoveAssignable) = delete;

  ~Option() requires kTrivialDestroy = default;
  ~Option() requires(!kTrivialDestroy) { reset(); }

  bool isSome() const noexcept { return has_; }
  bool isNone() const noexcept { return !has_; }
  explicit operator bool() const noexcept { return has_; }

  // Index of the constructor: Some is 0, None is 1.
  std::size_t index() const noexcept { return has_ ? 0 : 1; }

  const T& get() const {
    if (!has_) throw TextError("No Value");
    return value_;
  }
  T& get() {
    if (!has_) throw TextError("No Value");
    return value_;
  }
  const T* getIf() const noexcept { return has_ ? __builtin_addressof(value_) : nullptr; }
  T* getIf() noexcept { return has_ ? __builtin_addressof(value_) : nullptr; }
  T getOr(T fallback) const { return has_ ? value_ : std::move(fallback); }

  template <class F>
  auto map(F&& f) const -> Option<std::decay_t<decltype(f(std::declval<const T&>()))>> {
    using U = std::decay_t<decltype(f(std::declval<const T&>()))>;
    if (!has_) return Option<U>();
    return Option<U>::some(f(value_));
  }

  // Both none, or both some with equal values.
  bool operator==(const Option& o) const requires requires(const T& a) { a == a; }
  {
    if (has_ != o.has_) return false;
    return !has_ || static_cast<bool>(value_ == o.value_);
  }
  bool operator==(NoneT) const noexcept { return !has_; }

 private:
  struct InPlace {};
  template <class... A>
  explicit Option(InPlace, A&&... a) : empty_() {
    make(std::forward<A>(a)...);
  }
  // Makes the value in the empty storage; a throwing constructor leaves it
  // empty.
  template <class... A>
  void make(A&&... a) {
    ::new (static_cast<void*>(__builtin_addressof(value_))) T(std::forward<A>(a)...);
    has_ = true;
  }
  void reset() noexcept {
    if constexpr (!kTrivialDestroy) {
      if (has_) value_.~T();
    }
    has_ = false;
  }

  struct Empty {};
  union {
    Empty empty_;
    T value_;
  };
  bool has_ = false;
};

template <class T>
Option<std::decay_t<T>> Some(T&& v) {
  return Option<std::decay_t<T>>::some(std::forward<T>(v));
}

}  // namespace lang
