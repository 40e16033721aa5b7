#pragma once
// Enumerations are tagged unions whose index is the constructor's position in
// the declared order. The serialized forms carry indexes, so the order is part
// of the data format.
//
// Shape (the type generator emits exactly this; hand-written ones copy it):
//
//   namespace MultiLockState_ {               // one payload struct per constructor
//   struct Unlocked { auto tie() const { return std::tie(); } bool operator==(const Unlocked&) const = default; };
//   struct Locked   { Value value; Keys keys; auto tie() const { return std::tie(value, keys); } ... };
//   }
//   struct MultiLockState : lang::Enum<MultiLockState_::Unlocked, MultiLockState_::Locked> {
//     using Enum::Enum;
//     using Unlocked = MultiLockState_::Unlocked;
//     using Locked = MultiLockState_::Locked;
//     static constexpr std::string_view kTypeName = "vavuzav.common.lock.MultiLockState";
//     static constexpr std::array<std::string_view, 2> kConstructors{"Unlocked", "Locked"};
//   };
//
// A payload that holds its own enumeration uses lang::Box<E> (recursion).
// Enumerations without any parameters may be a plain `enum class` with a
// lang::EnumInfo specialisation giving kTypeName and kConstructors.
//
// The payload lives in a lang::Union (see there why not std::variant);
// `v.index()`, `lang::get_if<I>(&v)`, `v.emplace<I>()` and `Variant::Alternative<I>`
// are the walks by index that generated code uses.
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "lang/Traits.hpp"
#include "lang/Union.hpp"

namespace lang {

template <class... Cs>
struct Enum {
  using Variant = Union<Cs...>;
  static constexpr std::size_t kCount = sizeof...(Cs);
  Variant v;

  Enum() = default;
  template <class C>
    requires(Variant::template indexOf<std::decay_t<C>>() < kCount)
  Enum(C&& c)  // NOLINT: a payload converts
      : v(std::in_place_index<Variant::template indexOf<std::decay_t<C>>()>, std::forward<C>(c)) {}
  // The payload C made where the enumeration holds it, from its fields or
  // from what C is made of: no payload made first and moved in.
  template <class C, class... A>
    requires(Variant::template indexOf<C>() < kCount)
  explicit Enum(std::in_place_type_t<C>, A&&... a)
      : v(std::in_place_index<Variant::template indexOf<C>()>, std::forward<A>(a)...) {}

  std::size_t index() const noexcept { return v.index(); }
  template <class C>
  bool is() const noexcept {
    return v.index() == Variant::template indexOf<C>();
  }
  template <class C>
  const C* getIf() const noexcept {
    return v.template getIf<Variant::template indexOf<C>()>();
  }
  template <class C>
  C* getIf() noexcept {
    return v.template getIf<Variant::template indexOf<C>()>();
  }
  template <class C>
  const C& as() const {
    const C* p = getIf<C>();
    if (p == nullptr) throwBadVariantAccess();
    return *p;
  }
  template <class F>
  decltype(auto) visit(F&& f) const {
    return v.visit(std::forward<F>(f));
  }
  // Enumeration equality: same constructor and equal parameters.
  bool operator==(const Enum& o) const
    requires(union_detail::kAll<traits::kEqualityComparable<Cs>...>)
  {
    return v == o.v;
  }
};

// Names of a plain `enum class`; specialise per enumeration.
template <class E>
struct EnumInfo;

template <class E>
concept TaggedUnion = requires(const E& e) {
  { e.index() } -> std::convertible_to<std::size_t>;
  E::kConstructors;
  e.v;
};

template <class E>
concept PlainEnum = std::is_enum_v<E> && requires { EnumInfo<E>::kConstructors; };

template <TaggedUnion E>
std::string_view constructorName(const E& e) {
  return E::kConstructors[e.index()];
}
// A value outside the declared constructors (the default of an
// enumeration declared without any, or a cast) has no name: "?" rather than
// a read past the table.
template <PlainEnum E>
std::string_view constructorName(E e) {
  const auto i = static_cast<std::size_t>(e);
  return i < EnumInfo<E>::kConstructors.size() ? EnumInfo<E>::kConstructors[i] : std::string_view("?");
}
template <PlainEnum E>
constexpr std::size_t constructorIndex(E e) {
  return static_cast<std::size_t>(e);
}

}  // namespace lang
