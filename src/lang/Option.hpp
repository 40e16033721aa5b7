#pragma once
// Option: some value or none. Reading the value of none throws the plain
// text "No Value". Values are held by value; share with std::shared_ptr.
#include <optional>
#include <utility>

#include "lang/TextError.hpp"

namespace lang {

struct NoneT {
  constexpr bool operator==(const NoneT&) const = default;
};
inline constexpr NoneT None{};

template <class T>
class Option {
 public:
  using value_type = T;
  Option() = default;
  Option(NoneT) {}
  static Option some(T v) { return Option(std::in_place, std::move(v)); }

  bool isSome() const noexcept { return v_.has_value(); }
  bool isNone() const noexcept { return !v_.has_value(); }
  explicit operator bool() const noexcept { return isSome(); }

  // Index of the constructor: Some is 0, None is 1.
  std::size_t index() const noexcept { return isSome() ? 0 : 1; }

  const T& get() const {
    if (!v_) throw TextError("No Value");
    return *v_;
  }
  T& get() {
    if (!v_) throw TextError("No Value");
    return *v_;
  }
  const T* getIf() const noexcept { return v_ ? &*v_ : nullptr; }
  T* getIf() noexcept { return v_ ? &*v_ : nullptr; }
  T getOr(T fallback) const { return v_ ? *v_ : std::move(fallback); }

  template <class F>
  auto map(F&& f) const -> Option<std::decay_t<decltype(f(std::declval<const T&>()))>> {
    using U = std::decay_t<decltype(f(std::declval<const T&>()))>;
    if (!v_) return Option<U>();
    return Option<U>::some(f(*v_));
  }

  bool operator==(const Option& o) const = default;
  bool operator==(NoneT) const noexcept { return isNone(); }

  const std::optional<T>& raw() const noexcept { return v_; }

 private:
  template <class... A>
  explicit Option(std::in_place_t, A&&... a) : v_(std::in_place, std::forward<A>(a)...) {}
  std::optional<T> v_;
};

template <class T>
Option<std::decay_t<T>> Some(T&& v) {
  return Option<std::decay_t<T>>::some(std::forward<T>(v));
}

}  // namespace lang
