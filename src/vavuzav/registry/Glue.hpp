#pragma once
// Operation tables for C++ types, used by the generated registry: given the
// C++ type of an entry, these templates make the Ops.hpp table the
// serializer walks values with. They also hold the compile-time checks that a
// hand-written type has the shape its schema declares.
//
// Fields are reached through `tie()`: a record's tie() holds its own fields in
// declared order (inherited fields through the base class's tie()), an
// enumeration payload's its parameters. A value type's underlying value is
// its public member `value`, or else the one element of its tie(); a type
// may also specialise ValueAccess with a `ref` returning a reference to it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "lang/Box.hpp"
#include "lang/Enum.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/SerialForm.hpp"
#include "vavuzav/registry/Int64Halves.hpp"
#include "vavuzav/registry/Ops.hpp"

namespace vavuzav::registry {

namespace glue {
// Element I of x.tie() as a reference into x (which the caller owns).
template <std::size_t I, class X>
auto& tieElement(X& x) noexcept {
  using Tuple = decltype(std::as_const(x).tie());
  using E = std::tuple_element_t<I, Tuple>;
  static_assert(std::is_reference_v<E>, "tie() must hold references to the fields");
  return const_cast<std::remove_cvref_t<E>&>(std::get<I>(std::as_const(x).tie()));
}
}  // namespace glue

template <class T>
struct ValueAccess {
  static auto& ref(T& t) noexcept {
    if constexpr (requires { t.value; }) {
      return t.value;
    } else {
      static_assert(std::tuple_size_v<decltype(std::as_const(t).tie())> == 1,
                    "a value type holds its underlying value in `value` or as the one element of tie()");
      return glue::tieElement<0>(t);
    }
  }
};

namespace glue {

template <class T>
struct Unbox {
  using type = T;
  static T& get(T& x) noexcept { return x; }
};
template <class T>
struct Unbox<lang::Box<T>> {
  using type = T;
  static T& get(lang::Box<T>& x) noexcept { return *x; }
};
template <class T>
using Unboxed = typename Unbox<std::remove_cvref_t<T>>::type;

template <class T>
void* unboxedPtr(const T& x) noexcept {
  // The serializer writes through these pointers only when reading into a
  // value it owns; a write walk only reads through them.
  auto& m = const_cast<T&>(x);
  return static_cast<void*>(&Unbox<T>::get(m));
}

// Address of field I of the record part Declarer of a record, checked
// against the schema's field type.
template <class Declarer, std::size_t I, class Expected>
void* field(Declarer& record) noexcept {
  auto& m = tieElement<I>(record);
  using M = std::remove_cvref_t<decltype(m)>;
  static_assert(std::is_same_v<Unboxed<M>, Expected>, "a record field's C++ type differs from its schema type");
  return static_cast<void*>(&Unbox<M>::get(m));
}

// Address of a generated record's member, checked against the schema's
// field type.
template <class Expected, class M>
void* member(M& m) noexcept {
  static_assert(std::is_same_v<Unboxed<M>, Expected>, "a record field's C++ type differs from its schema type");
  return static_cast<void*>(&Unbox<M>::get(m));
}

// ---- records --------------------------------------------------------------
template <class T>
struct RecordOf {
  using type = T;
};
template <class S>
struct RecordOf<std::shared_ptr<S>> {
  using type = S;
};

// OnlyFields: the struct holds nothing but the fields (a generated record).
// Reading sets every field, read or absent, so the record it reads into need
// not be made blank first.
template <class T, bool OnlyFields = false>
constexpr RecordOps recordOps(const FieldAccess* fields) {
  using S = typename RecordOf<T>::type;
  if constexpr (std::is_same_v<S, T> && OnlyFields) {
    return {[](const void* v) -> const void* { return v; }, [](void* v) -> void* { return v; },
            [](void* v) { *static_cast<T*>(v) = T{}; }, fields};
  } else if constexpr (std::is_same_v<S, T>) {
    return {[](const void* v) -> const void* { return v; },
            [](void* v) -> void* {
              *static_cast<T*>(v) = T{};
              return v;
            },
            [](void* v) { *static_cast<T*>(v) = T{}; }, fields};
  } else {
    // A shared record is never changed in place: reading makes a new one.
    return {[](const void* v) -> const void* { return static_cast<const T*>(v)->get(); },
            [](void* v) -> void* {
              auto& p = *static_cast<T*>(v);
              p = std::make_shared<S>();
              return p.get();
            },
            [](void* v) { static_cast<T*>(v)->reset(); }, fields};
  }
}

// ---- enumerations -----------------------------------------------------------
template <class T>
struct IsOption : std::false_type {};
template <class U>
struct IsOption<lang::Option<U>> : std::true_type {};

template <class Tuple, std::size_t... I>
std::size_t pointersOf(const Tuple& t, void** out, std::index_sequence<I...>) noexcept {
  ((out[I] = unboxedPtr(std::get<I>(t))), ...);
  return sizeof...(I);
}

template <class T, std::size_t... I>
constexpr auto emplacers(std::index_sequence<I...>) {
  return std::array<void (*)(T&), sizeof...(I)>{[](T& e) { e.v.template emplace<I>(); }...};
}

template <class T>
constexpr EnumOps enumOps() {
  if constexpr (IsOption<T>::value) {
    using U = typename T::value_type;
    return {[](const void* v) -> std::size_t { return static_cast<const T*>(v)->index(); },
            [](void* v, std::size_t i) {
              auto& o = *static_cast<T*>(v);
              if (i == 0)
                o = T::some(U{});
              else
                o = T();
            },
            [](const void* v, void** out) -> std::size_t {
              const auto* p = static_cast<const T*>(v)->getIf();
              if (!p) return 0;
              out[0] = unboxedPtr(*p);
              return 1;
            },
            [](void* v) { *static_cast<T*>(v) = T(); }};
  } else if constexpr (lang::PlainEnum<T>) {
    return {[](const void* v) -> std::size_t {
              const auto i = static_cast<std::size_t>(*static_cast<const T*>(v));
              return i < lang::EnumInfo<T>::kConstructors.size() ? i : kNoConstructor;
            },
            [](void* v, std::size_t i) { *static_cast<T*>(v) = static_cast<T>(i); },
            [](const void*, void**) -> std::size_t { return 0; }, [](void* v) { *static_cast<T*>(v) = T{}; }};
  } else if constexpr (requires(T& t, void** out) {
                         t.selectBlank(std::size_t{0});
                         std::as_const(t).parameterAddresses(out);
                       }) {
    // A large generated enumeration: both walks are compiled once, with its
    // other operations.
    return {[](const void* v) -> std::size_t { return static_cast<const T*>(v)->index(); },
            [](void* v, std::size_t i) { static_cast<T*>(v)->selectBlank(i); },
            [](const void* v, void** out) -> std::size_t { return static_cast<const T*>(v)->parameterAddresses(out); },
            [](void* v) { *static_cast<T*>(v) = T{}; }};
  } else {
    return {[](const void* v) -> std::size_t { return static_cast<const T*>(v)->index(); },
            [](void* v, std::size_t i) {
              static constexpr auto table = emplacers<T>(std::make_index_sequence<T::kCount>{});
              table[i](*static_cast<T*>(v));
            },
            [](const void* v, void** out) -> std::size_t {
              return static_cast<const T*>(v)->visit([&](const auto& payload) -> std::size_t {
                auto t = payload.tie();
                return pointersOf(t, out, std::make_index_sequence<std::tuple_size_v<decltype(t)>>{});
              });
            },
            [](void* v) { *static_cast<T*>(v) = T{}; }};
  }
}

// The parameter types of constructor I of a tagged union, unboxed.
template <class Tuple>
struct UnboxedTuple;
template <class... Xs>
struct UnboxedTuple<std::tuple<Xs...>> {
  using type = std::tuple<Unboxed<Xs>...>;
};
template <class T, std::size_t I>
using ParamsOf =
    typename UnboxedTuple<decltype(std::declval<const typename T::Variant::template Alternative<I>&>().tie())>::type;

template <class T>
constexpr std::size_t constructorCount() {
  if constexpr (lang::PlainEnum<T>)
    return lang::EnumInfo<T>::kConstructors.size();
  else
    return T::kCount;
}
template <class T>
constexpr std::string_view constructorNameAt(std::size_t i) {
  if constexpr (lang::PlainEnum<T>)
    return lang::EnumInfo<T>::kConstructors[i];
  else
    return T::kConstructors[i];
}
template <class T, std::size_t I, class... P>
constexpr bool paramsAre() {
  if constexpr (lang::PlainEnum<T>)
    return sizeof...(P) == 0;
  else
    return std::is_same_v<ParamsOf<T, I>, std::tuple<P...>>;
}

// ---- sequences and maps ---------------------------------------------------
// A new blank element to fill in place; none for a bit vector (its elements
// have no address), which is filled through `append`.
template <class T>
constexpr auto emplaceBackOf() -> void* (*)(void*) {
  if constexpr (std::is_same_v<typename T::value_type, bool>) {
    return nullptr;
  } else {
    return [](void* v) -> void* {
      auto& c = *static_cast<T*>(v);
      c.emplace_back();
      return &c.back();
    };
  }
}

template <class T>
constexpr SequenceOps sequenceOps() {
  using E = typename T::value_type;
  return {[](const void* v) -> std::size_t { return static_cast<const T*>(v)->size(); },
          [](const void* v, VisitConst f, void* ctx) {
            for (const auto& e : *static_cast<const T*>(v)) {
              if constexpr (std::is_same_v<E, bool>) {
                const bool b = e;
                f(ctx, &b);
              } else {
                f(ctx, &e);
              }
            }
          },
          [](void* v) { static_cast<T*>(v)->clear(); },
          [](void* v, std::size_t n) {
            if constexpr (requires(T& t) { t.reserve(n); })
              static_cast<T*>(v)->reserve(std::min(n, kMostReservedBytes / sizeof(E)));
          },
          [](void* v, VisitMut f, void* ctx) {
            auto& c = *static_cast<T*>(v);
            if constexpr (std::is_same_v<E, bool>) {
              bool b = false;
              f(ctx, &b);
              c.push_back(b);
            } else {
              c.emplace_back();
              f(ctx, &c.back());
            }
          },
          emplaceBackOf<T>()};
}

// Keys of integer- and text-keyed maps: lang::Int, std::string, or value
// types over them.
template <class K>
auto& keyRef(K& k) noexcept {
  if constexpr (std::is_same_v<K, lang::Int> || std::is_same_v<K, std::string>)
    return k;
  else
    return keyRef(ValueAccess<K>::ref(k));
}
template <class K>
using KeyBase = std::remove_cvref_t<decltype(keyRef(std::declval<K&>()))>;

template <class T>
constexpr MapOps mapOps() {
  using K = typename T::key_type;
  using B = KeyBase<K>;
  return {[](const void* v) -> std::size_t { return static_cast<const T*>(v)->size(); },
          [](const void* v, MapVisit f, void* ctx) {
            for (const auto& [k, val] : *static_cast<const T*>(v)) {
              const auto& base = keyRef(const_cast<K&>(k));
              if constexpr (std::is_same_v<B, lang::Int>)
                f(ctx, base, {}, &val);
              else
                f(ctx, 0, base, &val);
            }
          },
          [](void* v) { static_cast<T*>(v)->clear(); },
          [](void* v, lang::Int key) -> void* {
            if constexpr (std::is_same_v<B, lang::Int>) {
              K k{};
              keyRef(k) = key;
              auto& m = *static_cast<T*>(v);
              return &m.insert_or_assign(std::move(k), typename T::mapped_type{}).first->second;
            } else {
              return nullptr;
            }
          },
          [](void* v, std::string_view key) -> void* {
            if constexpr (std::is_same_v<B, std::string>) {
              K k{};
              keyRef(k) = std::string(key);
              auto& m = *static_cast<T*>(v);
              return &m.insert_or_assign(std::move(k), typename T::mapped_type{}).first->second;
            } else {
              return nullptr;
            }
          }};
}

// ---- value types --------------------------------------------------------------
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

// The elements of a value type over a sequence that shows them in place
// (`serialElements()`, two runs `first` and `second` of spans of the
// underlying sequence's elements, in order), else nullptr.
template <class T, class U>
constexpr auto elementsOf() -> std::size_t (*)(const void*, const void**, std::size_t*, const void**, std::size_t*) {
  if constexpr (requires(const T& t) { t.serialElements(); }) {
    using E = typename decltype(std::declval<const T&>().serialElements().first)::element_type;
    static_assert(std::is_same_v<std::remove_const_t<E>, typename U::value_type>,
                  "a value type's elements differ from its underlying sequence's");
    return [](const void* v, const void** first, std::size_t* firstRun, const void** second,
              std::size_t* stride) -> std::size_t {
      const auto runs = static_cast<const T*>(v)->serialElements();
      *first = runs.first.data();
      *firstRun = runs.first.size();
      *second = runs.second.data();
      *stride = sizeof(E);
      return runs.first.size() + runs.second.size();
    };
  } else {
    return nullptr;
  }
}

// T holds values of the value type's key, U those of its underlying key.
template <class T, class U>
constexpr AbstractOps abstractOps() {
  if constexpr (std::is_same_v<T, U>) {
    return {nullptr, [](void* v) { *static_cast<T*>(v) = T{}; },
            [](const void* v, VisitConst f, void* ctx) { f(ctx, v); },
            [](void* v, VisitMut f, void* ctx) { f(ctx, v); }, [](void* v) -> void* { return v; }, nullptr};
  } else if constexpr (IsOptional<T>::value) {
    static_assert(std::is_same_v<typename T::value_type, U>);
    return {[](const void* v) { return !static_cast<const T*>(v)->has_value(); },
            [](void* v) { static_cast<T*>(v)->reset(); },
            [](const void* v, VisitConst f, void* ctx) { f(ctx, &**static_cast<const T*>(v)); },
            [](void* v, VisitMut f, void* ctx) { f(ctx, &static_cast<T*>(v)->emplace()); },
            [](void* v) -> void* { return &static_cast<T*>(v)->emplace(); }, nullptr};
  } else if constexpr (std::is_same_v<T, std::int64_t> && std::is_same_v<U, Int64Halves>) {
    return {nullptr, [](void* v) { *static_cast<T*>(v) = 0; },
            [](const void* v, VisitConst f, void* ctx) {
              const auto h = Int64Halves::of(*static_cast<const T*>(v));
              f(ctx, &h);
            },
            [](void* v, VisitMut f, void* ctx) {
              Int64Halves h;
              f(ctx, &h);
              *static_cast<T*>(v) = h.value();
            },
            nullptr, nullptr};
  } else if constexpr (lang::HasSerialForm<T>) {
    // Written as the form made from the value, read into a form the value
    // is then made from.
    using Form = typename lang::SerialForm<T>::Form;
    static_assert(std::is_same_v<Form, U>, "a value type's serial form differs from its schema type");
    return {nullptr, [](void* v) { *static_cast<T*>(v) = T{}; },
            [](const void* v, VisitConst f, void* ctx) {
              const Form form = lang::SerialForm<T>::to(*static_cast<const T*>(v));
              f(ctx, &form);
            },
            [](void* v, VisitMut f, void* ctx) {
              Form form{};
              f(ctx, &form);
              *static_cast<T*>(v) = lang::SerialForm<T>::from(std::move(form));
            },
            nullptr, nullptr};
  } else {
    static_assert(std::is_same_v<Unboxed<decltype(ValueAccess<T>::ref(std::declval<T&>()))>, U>,
                  "a value type's underlying C++ type differs from its schema type");
    return {nullptr, [](void* v) { *static_cast<T*>(v) = T{}; },
            [](const void* v, VisitConst f, void* ctx) {
              auto& inner = ValueAccess<T>::ref(const_cast<T&>(*static_cast<const T*>(v)));
              f(ctx, unboxedPtr(inner));
            },
            [](void* v, VisitMut f, void* ctx) { f(ctx, unboxedPtr(ValueAccess<T>::ref(*static_cast<T*>(v)))); },
            [](void* v) -> void* { return unboxedPtr(ValueAccess<T>::ref(*static_cast<T*>(v))); }, elementsOf<T, U>()};
  }
}

// ---- primitives -----------------------------------------------------------------
// The number or flag inside a primitive's C++ type (through value types).
template <class X>
auto& primRef(X& x) noexcept {
  if constexpr (std::is_arithmetic_v<X>)
    return x;
  else
    return primRef(ValueAccess<X>::ref(x));
}
template <class X>
const auto& primRef(const X& x) noexcept {
  return primRef(const_cast<X&>(x));
}

template <class T>
constexpr PrimitiveOps primitiveOps() {
  if constexpr (IsOptional<T>::value) {
    using X = typename T::value_type;
    using B = std::remove_cvref_t<decltype(primRef(std::declval<X&>()))>;
    return {[](const void* v) { return !static_cast<const T*>(v)->has_value(); },
            [](void* v) { static_cast<T*>(v)->reset(); },
            [](const void* v) -> lang::Int { return static_cast<lang::Int>(primRef(**static_cast<const T*>(v))); },
            [](void* v, lang::Int x) { primRef(static_cast<T*>(v)->emplace()) = static_cast<B>(x); },
            [](const void* v) -> double { return static_cast<double>(primRef(**static_cast<const T*>(v))); },
            [](void* v, double x) { primRef(static_cast<T*>(v)->emplace()) = static_cast<B>(x); },
            [](const void* v) -> bool { return static_cast<bool>(primRef(**static_cast<const T*>(v))); },
            [](void* v, bool x) { primRef(static_cast<T*>(v)->emplace()) = static_cast<B>(x); }};
  } else {
    using B = std::remove_cvref_t<decltype(primRef(std::declval<T&>()))>;
    return {nullptr, [](void* v) { primRef(*static_cast<T*>(v)) = B{}; },
            [](const void* v) -> lang::Int { return static_cast<lang::Int>(primRef(*static_cast<const T*>(v))); },
            [](void* v, lang::Int x) { primRef(*static_cast<T*>(v)) = static_cast<B>(x); },
            [](const void* v) -> double { return static_cast<double>(primRef(*static_cast<const T*>(v))); },
            [](void* v, double x) { primRef(*static_cast<T*>(v)) = static_cast<B>(x); },
            [](const void* v) -> bool { return static_cast<bool>(primRef(*static_cast<const T*>(v))); },
            [](void* v, bool x) { primRef(*static_cast<T*>(v)) = static_cast<B>(x); }};
  }
}

}  // namespace glue
}  // namespace vavuzav::registry
