#pragma once
// The storage of an enumeration: one buffer large enough for every payload,
// and the index of the payload it holds.
//
// std::variant nests one union per alternative, so a 184-alternative input
// enumeration instantiates 184 class templates whose argument lists shrink by
// one each: compile time, compiler memory and debug-name size grow with the
// square of the constructor count. Here every walk over the alternatives is
// one table of function pointers built by a single pack expansion, so the cost
// grows linearly. The operations mirror the subset of std::variant the
// enumerations use (index, emplace, get_if, visit, equality, valueless).
//
// A payload larger than kInlineLimit that is not trivially copyable lives in
// a heap cell the union owns (unless it asks to stay inline, below; a
// payload may ask for a pooled cell), so the buffer is as large as the small payloads
// (the 184-constructor input would otherwise make every log entry as large as
// its largest input, and value-initialisation clears the whole buffer).
// Access is unchanged: getIf, visit and equality reach the payload through
// the cell. Moving such a payload hands the cell over and leaves the source
// valueless; copying copies the payload into a new cell; emplace makes the
// new cell before it destroys the old payload. Trivially copyable payloads
// stay inline, so a union of them stays trivially copyable. The payloads'
// properties come from lang/Traits.hpp (the compiler's built-ins).
//
// The buffer is a union of the payloads' slots (union_detail::Storage), not
// an array of bytes: payloads are made in it by placement new and reached
// through std::launder, copied and moved through their own constructors, and
// a union of trivially copyable payloads is copied whole as a union is (its
// object representation, the payload with it), never byte by byte.
//
// Guarantees: an assignment that changes the alternative copies first, so a
// throwing copy leaves the target unchanged; only a throwing move leaves it
// valueless (index() == kNpos), as std::variant does.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

#include "lang/Cells.hpp"
#include "lang/Traits.hpp"

namespace lang {

// Throws std::bad_variant_access. Out of line: an inline throw emits the
// exception's virtual table and type information into every object that
// visits an enumeration.
[[noreturn]] void throwBadVariantAccess();

namespace union_detail {

template <std::size_t I, class T>
struct Tagged {
  using type = T;
};
template <class Seq, class... Ts>
struct Indexer;
template <std::size_t... Is, class... Ts>
struct Indexer<std::index_sequence<Is...>, Ts...> : Tagged<Is, Ts>... {};
template <std::size_t I, class T>
Tagged<I, T> pick(const Tagged<I, T>&);

// The position of T in a pack, deduced from the one base Tagged<I, T> of the
// pack's indexer (no comparison per alternative). Deduction fails where T is
// no alternative or appears twice; the caller then compares one by one.
template <class T, std::size_t I>
std::integral_constant<std::size_t, I> tagOf(const Tagged<I, T>&);

template <class T, class... Ts>
constexpr std::size_t indexOfSlow() {
  constexpr bool same[] = {__is_same(T, Ts)...};
  for (std::size_t i = 0; i < sizeof...(Ts); ++i)
    if (same[i]) return i;
  return sizeof...(Ts);
}
template <class T, class... Ts>
inline constexpr std::size_t kSlowIndex = indexOfSlow<T, Ts...>();

// True when every flag is: the pack is compared as a whole, not folded, so a
// long constructor list does not nest one bracket per constructor (clang caps
// that depth at 256).
template <bool... Bs>
inline constexpr bool kAll =
    std::is_same_v<std::integer_sequence<bool, Bs..., true>, std::integer_sequence<bool, true, Bs...>>;

// Payloads above this many bytes that are not trivially copyable are held in
// a heap cell, unless the payload asks to stay in the buffer
// (`static constexpr bool kHeldInline = true;`, the schema's @inline): an
// enumeration made once per value and kept, whose cell's allocation costs
// more than its larger buffer.
inline constexpr std::size_t kInlineLimit = 128;
template <class C>
inline constexpr bool kAsksInline = requires { requires C::kHeldInline; };
template <class C>
inline constexpr bool kHeld = sizeof(C) > kInlineLimit && !traits::kTriviallyCopyable<C> && !kAsksInline<C>;
// A held payload whose cell comes from lang/Cells.hpp
// (`static constexpr bool kPooledCell = true;`, the schema's @pooled): an
// enumeration made often and kept long, where the heap's search for each
// cell cost as much as making the payload.
template <class C>
inline constexpr bool kPooledCell = requires { requires C::kPooledCell; };

// The payload in a slot of the buffer: in place, or the cell the slot points to.
template <class C>
C* at(void* p) noexcept {
  if constexpr (kHeld<C>)
    return *std::launder(static_cast<C**>(p));
  else
    return std::launder(static_cast<C*>(p));
}
template <class C>
const C* at(const void* p) noexcept {
  return at<C>(const_cast<void*>(p));
}
// Makes a payload in an empty slot from a.
// A held payload's cell, made and freed: a pooled one when the payload
// asks, the heap's otherwise.
template <class C, class... A>
C* newCell(A&&... a) {
  if constexpr (kPooledCell<C>) {
    void* const room = cells::Cells<sizeof(C), alignof(C)>::take();
    try {
      return ::new (room) C(std::forward<A>(a)...);
    } catch (...) {
      cells::Cells<sizeof(C), alignof(C)>::give(room);
      throw;
    }
  } else {
    return new C(std::forward<A>(a)...);
  }
}
template <class C>
void deleteCell(C* cell) noexcept {
  if constexpr (kPooledCell<C>) {
    cell->~C();
    cells::Cells<sizeof(C), alignof(C)>::give(cell);
  } else {
    delete cell;
  }
}
template <class C, class... A>
C* makeAt(void* p, A&&... a) {
  if constexpr (kHeld<C>) {
    C* cell = newCell<C>(std::forward<A>(a)...);
    ::new (p) C*(cell);
    return cell;
  } else {
    return ::new (p) C(std::forward<A>(a)...);
  }
}

template <class C>
void destroyAt(void* p) noexcept {
  if constexpr (kHeld<C>)
    deleteCell(at<C>(p));
  else
    at<C>(p)->~C();
}
template <class C>
void copyAt(void* d, const void* s) {
  makeAt<C>(d, *at<C>(s));
}
// A held payload's cell is handed over: the source slot must then be treated
// as empty (the caller marks the source valueless).
template <class C>
void moveAt(void* d, void* s) noexcept(kHeld<C> || traits::kNothrowMoveConstructible<C>) {
  if constexpr (kHeld<C>)
    ::new (d) C*(at<C>(s));
  else
    ::new (d) C(std::move(*at<C>(s)));
}
template <class C>
void copyAssignAt(void* d, const void* s) {
  *at<C>(d) = *at<C>(s);
}
template <class C>
void moveAssignAt(void* d, void* s) noexcept(traits::kNothrowMoveAssignable<C>) {
  *at<C>(d) = std::move(*at<C>(s));
}
template <class C>
bool equalAt(const void* a, const void* b) {
  return *at<C>(a) == *at<C>(b);
}
template <class R, class F, class C>
R visitAt(F& f, const void* p) {
  return std::invoke(f, *at<C>(p));
}
// What a slot of the buffer holds for C.
template <class C>
using Slot = std::conditional_t<kHeld<C>, C*, C>;

// The buffer: a union of every slot type, so that a copy of a union of
// trivially copyable payloads copies its object representation (and with
// it the payload, which the copy creates), and the compiler knows which
// types the buffer holds. An array of bytes would be copied byte by byte,
// through bytes whose lifetime ended when the payload was made over them,
// and g++'s alias analysis then drops the payload's stores as dead.
// Sixteen slots per level, so that a long constructor list nests a level
// per sixteen, not one per constructor.
template <class... Ss>
inline constexpr bool kTrivialEnd = kAll<traits::kTriviallyDestructible<Ss>...>;
template <class... Ss>
union Storage {
  // No slot left (the rest after a level of exactly sixteen).
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<Ss...> = default;
  ~Storage() requires(!kTrivialEnd<Ss...>) {}
};
template <class S0>
union Storage<S0> {
  S0 s0;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0> = default;
  ~Storage() requires(!kTrivialEnd<S0>) {}
};
template <class S0, class S1>
union Storage<S0, S1> {
  S0 s0; S1 s1;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1>) {}
};
template <class S0, class S1, class S2>
union Storage<S0, S1, S2> {
  S0 s0; S1 s1; S2 s2;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2>) {}
};
template <class S0, class S1, class S2, class S3>
union Storage<S0, S1, S2, S3> {
  S0 s0; S1 s1; S2 s2; S3 s3;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3>) {}
};
template <class S0, class S1, class S2, class S3, class S4>
union Storage<S0, S1, S2, S3, S4> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5>
union Storage<S0, S1, S2, S3, S4, S5> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6>
union Storage<S0, S1, S2, S3, S4, S5, S6> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6, class S7>
union Storage<S0, S1, S2, S3, S4, S5, S6, S7> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6; S7 s7;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8>
union Storage<S0, S1, S2, S3, S4, S5, S6, S7, S8> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6; S7 s7; S8 s8;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9>
union Storage<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6; S7 s7; S8 s8; S9 s9;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10>
union Storage<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6; S7 s7; S8 s8; S9 s9; S10 s10;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10, class S11>
union Storage<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6; S7 s7; S8 s8; S9 s9; S10 s10; S11 s11;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10, class S11, class S12>
union Storage<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6; S7 s7; S8 s8; S9 s9; S10 s10; S11 s11; S12 s12;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10, class S11, class S12, class S13>
union Storage<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6; S7 s7; S8 s8; S9 s9; S10 s10; S11 s11; S12 s12; S13 s13;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10, class S11, class S12, class S13, class S14>
union Storage<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6; S7 s7; S8 s8; S9 s9; S10 s10; S11 s11; S12 s12; S13 s13; S14 s14;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14>) {}
};
template <class S0, class S1, class S2, class S3, class S4, class S5, class S6, class S7, class S8, class S9, class S10, class S11, class S12, class S13, class S14, class S15, class... Rs>
union Storage<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14, S15, Rs...> {
  S0 s0; S1 s1; S2 s2; S3 s3; S4 s4; S5 s5; S6 s6; S7 s7; S8 s8; S9 s9; S10 s10; S11 s11; S12 s12; S13 s13; S14 s14; S15 s15; Storage<Rs...> rest;
  Storage() noexcept {}
  Storage(const Storage&) = default;
  Storage(Storage&&) = default;
  Storage& operator=(const Storage&) = default;
  Storage& operator=(Storage&&) = default;
  ~Storage() requires kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14, S15, Rs...> = default;
  ~Storage() requires(!kTrivialEnd<S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14, S15, Rs...>) {}
};

}  // namespace union_detail

template <class... Cs>
class Union {
  static_assert(sizeof...(Cs) > 0, "an enumeration has at least one constructor");

 public:
  static constexpr std::size_t kCount = sizeof...(Cs);
  static constexpr std::size_t kNpos = static_cast<std::size_t>(-1);

 private:
  // One base per alternative, tagged with its index: the walks by index and
  // by type are overload resolution against it, not recursion.
  using Indexer = union_detail::Indexer<std::index_sequence_for<Cs...>, Cs...>;

 public:
  template <std::size_t I>
  using Alternative = typename decltype(union_detail::pick<I>(*static_cast<const Indexer*>(nullptr)))::type;
  template <class C>
  static constexpr std::size_t indexOf() noexcept {
    if constexpr (requires { union_detail::tagOf<C>(*static_cast<const Indexer*>(nullptr)); })
      return decltype(union_detail::tagOf<C>(*static_cast<const Indexer*>(nullptr)))::value;
    else
      return union_detail::kSlowIndex<C, Cs...>;
  }

 private:
  // A held payload's slot is an owning pointer: no trivial special member.
  static constexpr bool kAnyHeld = !union_detail::kAll<!union_detail::kHeld<Cs>...>;
  static constexpr bool kTrivialDestroy =
      !kAnyHeld && union_detail::kAll<traits::kTriviallyDestructible<Cs>...>;
  static constexpr bool kCopyable = union_detail::kAll<traits::kCopyConstructible<Cs>...>;
  static constexpr bool kMovable = union_detail::kAll<traits::kMoveConstructible<Cs>...>;
  static constexpr bool kCopyAssignable = kCopyable && union_detail::kAll<traits::kCopyAssignable<Cs>...>;
  static constexpr bool kMoveAssignable = kMovable && union_detail::kAll<traits::kMoveAssignable<Cs>...>;
  static constexpr bool kTrivialCopy =
      !kAnyHeld && union_detail::kAll<traits::kTriviallyCopyConstructible<Cs>...>;
  static constexpr bool kTrivialMove =
      !kAnyHeld && union_detail::kAll<traits::kTriviallyMoveConstructible<Cs>...>;
  // Handing a held payload's cell over cannot throw, whatever its move.
  static constexpr bool kNothrowTake =
      union_detail::kAll<(union_detail::kHeld<Cs> || traits::kNothrowMoveConstructible<Cs>)...>;
  static constexpr bool kNothrowMoveAssign = union_detail::kAll<traits::kNothrowMoveAssignable<Cs>...>;
  static constexpr bool kTrivialCopyAssign =
      kTrivialDestroy && kTrivialCopy && union_detail::kAll<traits::kTriviallyCopyAssignable<Cs>...>;
  static constexpr bool kTrivialMoveAssign =
      kTrivialDestroy && kTrivialMove && union_detail::kAll<traits::kTriviallyMoveAssignable<Cs>...>;

 public:

  // As std::variant: the first alternative, value-initialised.
  Union() noexcept(traits::kNothrowDefaultConstructible<Alternative<0>> && !union_detail::kHeld<Alternative<0>>)
    requires traits::kDefaultConstructible<Alternative<0>>
  {
    union_detail::makeAt<Alternative<0>>(buf());
    index_ = 0;
  }
  template <std::size_t I, class... A>
  explicit Union(std::in_place_index_t<I>, A&&... a) {
    union_detail::makeAt<Alternative<I>>(buf(), std::forward<A>(a)...);
    index_ = I;
  }

  // Each special member is trivial where every payload's is, deleted where
  // one payload lacks it, and a walk over the index otherwise.
  Union(const Union&) requires kTrivialCopy = default;
  Union(const Union& o) requires(kCopyable && !kTrivialCopy) {
    if (o.index_ == kNpos) return;
    static constexpr void (*table[])(void*, const void*) = {&union_detail::copyAt<Cs>...};
    table[o.index_](buf(), o.buf());
    index_ = o.index_;
  }
  Union(const Union&) requires(!kCopyable) = delete;

  Union(Union&&) noexcept requires kTrivialMove = default;
  Union(Union&& o) noexcept(kNothrowTake) requires(kMovable && !kTrivialMove) {
    if (o.index_ == kNpos) return;
    takeFrom(o);
  }
  Union(Union&&) requires(!kMovable) = delete;

  Union& operator=(const Union&) requires kTrivialCopyAssign = default;
  Union& operator=(const Union& o) requires(kCopyAssignable && !kTrivialCopyAssign) {
    if (this == &o) return *this;
    if (index_ == o.index_ && index_ != kNpos) {
      static constexpr void (*table[])(void*, const void*) = {&union_detail::copyAssignAt<Cs>...};
      table[index_](buf(), o.buf());
      return *this;
    }
    if (o.index_ == kNpos) {
      reset();
      return *this;
    }
    Union copy(o);  // a throwing copy leaves *this as it was
    return *this = std::move(copy);
  }
  Union& operator=(const Union&) requires(!kCopyAssignable) = delete;

  Union& operator=(Union&&) noexcept requires kTrivialMoveAssign = default;
  Union& operator=(Union&& o) noexcept(kNothrowTake && kNothrowMoveAssign)
    requires(kMoveAssignable && !kTrivialMoveAssign)
  {
    if (this == &o) return *this;
    if (index_ == o.index_ && index_ != kNpos) {
      static constexpr void (*table[])(void*, void*) = {&union_detail::moveAssignAt<Cs>...};
      table[index_](buf(), o.buf());
      return *this;
    }
    reset();
    if (o.index_ == kNpos) return *this;
    takeFrom(o);
    return *this;
  }
  Union& operator=(Union&&) requires(!kMoveAssignable) = delete;

  ~Union() requires kTrivialDestroy = default;
  ~Union() requires(!kTrivialDestroy) { reset(); }

  std::size_t index() const noexcept { return index_; }
  bool valueless_by_exception() const noexcept { return index_ == kNpos; }  // NOLINT: std::variant's name

  template <std::size_t I, class... A>
  Alternative<I>& emplace(A&&... a) {
    using C = Alternative<I>;
    if constexpr (union_detail::kHeld<C>) {
      // The new cell first: a throwing constructor leaves the union as it was.
      C* cell = union_detail::newCell<C>(std::forward<A>(a)...);
      reset();
      ::new (buf()) C*(cell);
      index_ = I;
      return *cell;
    } else {
      reset();
      auto* p = ::new (buf()) C(std::forward<A>(a)...);
      index_ = I;
      return *p;
    }
  }

  template <std::size_t I>
  Alternative<I>* getIf() noexcept {
    return index_ == I ? union_detail::at<Alternative<I>>(buf()) : nullptr;
  }
  template <std::size_t I>
  const Alternative<I>* getIf() const noexcept {
    return index_ == I ? union_detail::at<Alternative<I>>(buf()) : nullptr;
  }

  // f is called with the held payload; every alternative must give the first
  // one's result type.
  template <class F>
  decltype(auto) visit(F&& f) const {
    using R = std::invoke_result_t<F&, const Alternative<0>&>;
    static_assert(union_detail::kAll<std::is_same_v<R, std::invoke_result_t<F&, const Cs&>>...>,
                  "a visitor gives one result type for every constructor");
    if (index_ == kNpos) throwBadVariantAccess();
    static constexpr R (*table[])(std::remove_reference_t<F>&, const void*) = {
        &union_detail::visitAt<R, std::remove_reference_t<F>, Cs>...};
    return table[index_](f, buf());
  }

  bool operator==(const Union& o) const requires(union_detail::kAll<traits::kEqualityComparable<Cs>...>) {
    if (index_ != o.index_) return false;
    if (index_ == kNpos) return true;
    static constexpr bool (*table[])(const void*, const void*) = {&union_detail::equalAt<Cs>...};
    return table[index_](buf(), o.buf());
  }

 private:
  // Moves o's payload into this empty union; o is left valueless where its
  // payload's cell was handed over.
  void takeFrom(Union& o) noexcept(kNothrowTake) {
    static constexpr void (*table[])(void*, void*) = {&union_detail::moveAt<Cs>...};
    static constexpr bool held[] = {union_detail::kHeld<Cs>...};
    table[o.index_](buf(), o.buf());
    index_ = o.index_;
    if (held[o.index_]) o.index_ = kNpos;
  }

  void reset() noexcept {
    if constexpr (!kTrivialDestroy) {
      if (index_ != kNpos) {
        static constexpr void (*table[])(void*) noexcept = {&union_detail::destroyAt<Cs>...};
        table[index_](buf());
      }
    }
    index_ = kNpos;
  }

  void* buf() noexcept { return &storage_; }
  const void* buf() const noexcept { return &storage_; }

  union_detail::Storage<union_detail::Slot<Cs>...> storage_;
  static_assert(sizeof(union_detail::Storage<union_detail::Slot<Cs>...>) >=
                    std::max({sizeof(union_detail::Slot<Cs>)...}),
                "the buffer holds every payload");
  std::size_t index_ = kNpos;
};

// std::get_if's shape, for generated code that walks constructors by index.
template <std::size_t I, class... Cs>
auto* get_if(Union<Cs...>* u) noexcept {  // NOLINT: std::variant's name
  return u->template getIf<I>();
}
template <std::size_t I, class... Cs>
const auto* get_if(const Union<Cs...>* u) noexcept {  // NOLINT: std::variant's name
  return u->template getIf<I>();
}

}  // namespace lang
