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
// a heap cell the union owns, so the buffer is as large as the small payloads
// (the 184-constructor input would otherwise make every log entry as large as
// its largest input, and value-initialisation clears the whole buffer).
// Access is unchanged: getIf, visit and equality reach the payload through
// the cell. Moving such a payload hands the cell over and leaves the source
// valueless; copying copies the payload into a new cell; emplace makes the
// new cell before it destroys the old payload. Trivially copyable payloads
// stay inline, so a union of them stays trivially copyable. The payloads'
// properties come from lang/Traits.hpp (the compiler's built-ins), one word
// per payload type.
//
// The union declares no copy, move or destructor of its own: its one member
// is the store with the special members the payloads call for, picked once
// per union (all trivial; all walks over the index; or, for the rare mix,
// each one constrained). Declaring each member three times under
// constraints in every union checked all of them wherever one was named.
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

#include "lang/Traits.hpp"

namespace lang {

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
// a heap cell.
inline constexpr std::size_t kInlineLimit = 128;
template <class C>
inline constexpr bool kHeld = sizeof(C) > kInlineLimit && !traits::kTriviallyCopyable<C>;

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
template <class C, class... A>
C* makeAt(void* p, A&&... a) {
  if constexpr (kHeld<C>) {
    C* cell = new C(std::forward<A>(a)...);
    ::new (p) C*(cell);
    return cell;
  } else {
    return ::new (p) C(std::forward<A>(a)...);
  }
}

template <class C>
void destroyAt(void* p) noexcept {
  if constexpr (kHeld<C>)
    delete at<C>(p);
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

// What an alternative allows, as seen through its slot: a held payload's
// slot is an owning pointer, so it has no trivial special member and its
// hand-over cannot throw. One instantiation per payload type, shared by
// every union naming it.
template <class C>
inline constexpr unsigned kSlotProps =
    kHeld<C> ? (traits::kProps<C> & ~traits::prop::kAnyTrivial) | traits::prop::kNothrowMove : traits::kProps<C>;

// Whether the met properties p have every bit of want.
constexpr bool has(unsigned p, unsigned want) noexcept { return (p & want) == want; }
namespace need {
using namespace traits::prop;
inline constexpr unsigned kCopyAssignable = kCopy | kCopyAssign;
inline constexpr unsigned kMoveAssignable = kMove | kMoveAssign;
inline constexpr unsigned kTrivialCopyAssignment = kTrivialDestroy | kTrivialCopy | kTrivialCopyAssign;
inline constexpr unsigned kTrivialMoveAssignment = kTrivialDestroy | kTrivialMove | kTrivialMoveAssign;
// Every special member trivial.
inline constexpr unsigned kAllTrivial = kTrivialDestroy | kTrivialCopy | kTrivialMove | kTrivialCopyAssign |
                                        kTrivialMoveAssign;
inline constexpr unsigned kAllAllowed = kCopy | kMove | kCopyAssign | kMoveAssign;
// Without these no special member is trivial (a trivial assignment needs a
// trivial destructor).
inline constexpr unsigned kAnyTrivialMember = kTrivialDestroy | kTrivialCopy | kTrivialMove;
}  // namespace need

inline constexpr std::size_t kNpos = static_cast<std::size_t>(-1);

// The buffer and the index, with the walks over the index that the special
// members are made of. Its own special members are the implicit ones
// (trivial); Walked and Mixed below declare the others.
template <class... Cs>
struct Store {
  // Every alternative's properties met in one word.
  static constexpr unsigned kProps = traits::meet({kSlotProps<Cs>...});
  static constexpr bool kNothrowTake = has(kProps, traits::prop::kNothrowMove);
  static constexpr bool kNothrowMoveAssign = has(kProps, traits::prop::kNothrowMove | traits::prop::kNothrowMoveAssign);

  void copyFrom(const Store& o) {
    if (o.index_ == kNpos) return;
    static constexpr void (*table[])(void*, const void*) = {&copyAt<Cs>...};
    table[o.index_](buf_, o.buf_);
    index_ = o.index_;
  }
  // Moves o's payload into this empty store; o is left valueless where its
  // payload's cell was handed over.
  void takeFrom(Store& o) noexcept(kNothrowTake) {
    if (o.index_ == kNpos) return;
    static constexpr void (*table[])(void*, void*) = {&moveAt<Cs>...};
    static constexpr bool held[] = {kHeld<Cs>...};
    table[o.index_](buf_, o.buf_);
    index_ = o.index_;
    if (held[o.index_]) o.index_ = kNpos;
  }
  void copyAssign(const Store& o) {
    if (this == &o) return;
    if (index_ == o.index_ && index_ != kNpos) {
      static constexpr void (*table[])(void*, const void*) = {&copyAssignAt<Cs>...};
      table[index_](buf_, o.buf_);
      return;
    }
    if (o.index_ == kNpos) {
      reset();
      return;
    }
    // A throwing copy leaves *this as it was; the copy is destroyed however
    // the hand-over ends.
    struct Copy {
      Store s;
      ~Copy() { s.reset(); }
    } copy;
    copy.s.copyFrom(o);
    reset();
    takeFrom(copy.s);
  }
  void moveAssign(Store& o) noexcept(kNothrowMoveAssign) {
    if (this == &o) return;
    if (index_ == o.index_ && index_ != kNpos) {
      static constexpr void (*table[])(void*, void*) = {&moveAssignAt<Cs>...};
      table[index_](buf_, o.buf_);
      return;
    }
    reset();
    takeFrom(o);
  }
  void reset() noexcept {
    if constexpr (!has(kProps, traits::prop::kTrivialDestroy)) {
      if (index_ != kNpos) {
        static constexpr void (*table[])(void*) noexcept = {&destroyAt<Cs>...};
        table[index_](buf_);
      }
    }
    index_ = kNpos;
  }

  alignas(Slot<Cs>...) unsigned char buf_[std::max({sizeof(Slot<Cs>)...})];
  std::size_t index_ = kNpos;
};

// Where no special member is trivial and every one is allowed (the usual
// union of records and texts): each a walk, declared once and unconstrained.
template <class S>
struct Walked : S {
  Walked() = default;
  Walked(const Walked& o) : S() { this->copyFrom(o); }
  Walked(Walked&& o) noexcept(S::kNothrowTake) : S() { this->takeFrom(o); }
  Walked& operator=(const Walked& o) {
    this->copyAssign(o);
    return *this;
  }
  Walked& operator=(Walked&& o) noexcept(S::kNothrowMoveAssign) {
    this->moveAssign(o);
    return *this;
  }
  ~Walked() { this->reset(); }
};

// Any other mix: each special member trivial where every payload's is,
// deleted where one payload lacks it, and a walk otherwise.
template <class S>
struct Mixed : S {
  static constexpr unsigned kP = S::kProps;
  static constexpr bool kTrivialDestroy = has(kP, need::kTrivialDestroy);
  static constexpr bool kCopyable = has(kP, need::kCopy);
  static constexpr bool kMovable = has(kP, need::kMove);
  static constexpr bool kCopyAssignable = has(kP, need::kCopyAssignable);
  static constexpr bool kMoveAssignable = has(kP, need::kMoveAssignable);
  static constexpr bool kTrivialCopy = has(kP, need::kTrivialCopy);
  static constexpr bool kTrivialMove = has(kP, need::kTrivialMove);
  static constexpr bool kTrivialCopyAssign = has(kP, need::kTrivialCopyAssignment);
  static constexpr bool kTrivialMoveAssign = has(kP, need::kTrivialMoveAssignment);

  Mixed() = default;
  Mixed(const Mixed&) requires kTrivialCopy = default;
  Mixed(const Mixed& o) requires(kCopyable && !kTrivialCopy) : S() { this->copyFrom(o); }
  Mixed(const Mixed&) requires(!kCopyable) = delete;

  Mixed(Mixed&&) noexcept requires kTrivialMove = default;
  Mixed(Mixed&& o) noexcept(S::kNothrowTake) requires(kMovable && !kTrivialMove) : S() { this->takeFrom(o); }
  Mixed(Mixed&&) requires(!kMovable) = delete;

  Mixed& operator=(const Mixed&) requires kTrivialCopyAssign = default;
  Mixed& operator=(const Mixed& o) requires(kCopyAssignable && !kTrivialCopyAssign) {
    this->copyAssign(o);
    return *this;
  }
  Mixed& operator=(const Mixed&) requires(!kCopyAssignable) = delete;

  Mixed& operator=(Mixed&&) noexcept requires kTrivialMoveAssign = default;
  Mixed& operator=(Mixed&& o) noexcept(S::kNothrowMoveAssign) requires(kMoveAssignable && !kTrivialMoveAssign) {
    this->moveAssign(o);
    return *this;
  }
  Mixed& operator=(Mixed&&) requires(!kMoveAssignable) = delete;

  ~Mixed() requires kTrivialDestroy = default;
  ~Mixed() requires(!kTrivialDestroy) { this->reset(); }
};

// The store with the special members its alternatives call for: chosen once
// per union from the met properties, so the union itself declares none and
// the compiler's implicit ones follow the store's.
template <unsigned P, class S>
using CellsFor = std::conditional_t<has(P, need::kAllTrivial), S,
                                    std::conditional_t<has(P, need::kAllAllowed) && (P & need::kAnyTrivialMember) == 0,
                                                       Walked<S>, Mixed<S>>>;
template <class... Cs>
using Cells = CellsFor<Store<Cs...>::kProps, Store<Cs...>>;

}  // namespace union_detail

template <class... Cs>
class Union {
  static_assert(sizeof...(Cs) > 0, "an enumeration has at least one constructor");

 public:
  static constexpr std::size_t kCount = sizeof...(Cs);
  static constexpr std::size_t kNpos = union_detail::kNpos;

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

  // As std::variant: the first alternative, value-initialised.
  Union() noexcept(traits::kNothrowDefaultConstructible<Alternative<0>> && !union_detail::kHeld<Alternative<0>>)
    requires traits::kDefaultConstructible<Alternative<0>>
  {
    union_detail::makeAt<Alternative<0>>(s_.buf_);
    s_.index_ = 0;
  }
  template <std::size_t I, class... A>
  explicit Union(std::in_place_index_t<I>, A&&... a) {
    union_detail::makeAt<Alternative<I>>(s_.buf_, std::forward<A>(a)...);
    s_.index_ = I;
  }

  // Copies, moves, assignments and destruction are the implicit ones: each
  // follows the store's (trivial where every payload's is, deleted where one
  // payload lacks it, a walk over the index otherwise). An assignment that
  // changes the alternative copies first, so a throwing copy leaves the
  // target unchanged; only a throwing move leaves it valueless.

  std::size_t index() const noexcept { return s_.index_; }
  bool valueless_by_exception() const noexcept { return s_.index_ == kNpos; }  // NOLINT: std::variant's name

  template <std::size_t I, class... A>
  Alternative<I>& emplace(A&&... a) {
    using C = Alternative<I>;
    if constexpr (union_detail::kHeld<C>) {
      // The new cell first: a throwing constructor leaves the union as it was.
      C* cell = new C(std::forward<A>(a)...);
      s_.reset();
      ::new (s_.buf_) C*(cell);
      s_.index_ = I;
      return *cell;
    } else {
      s_.reset();
      auto* p = ::new (s_.buf_) C(std::forward<A>(a)...);
      s_.index_ = I;
      return *p;
    }
  }

  template <std::size_t I>
  Alternative<I>* getIf() noexcept {
    return s_.index_ == I ? union_detail::at<Alternative<I>>(s_.buf_) : nullptr;
  }
  template <std::size_t I>
  const Alternative<I>* getIf() const noexcept {
    return s_.index_ == I ? union_detail::at<Alternative<I>>(s_.buf_) : nullptr;
  }

  // f is called with the held payload; every alternative must give the first
  // one's result type.
  template <class F>
  decltype(auto) visit(F&& f) const {
    using R = std::invoke_result_t<F&, const Alternative<0>&>;
    static_assert(union_detail::kAll<std::is_same_v<R, std::invoke_result_t<F&, const Cs&>>...>,
                  "a visitor gives one result type for every constructor");
    if (s_.index_ == kNpos) throw std::bad_variant_access();
    static constexpr R (*table[])(std::remove_reference_t<F>&, const void*) = {
        &union_detail::visitAt<R, std::remove_reference_t<F>, Cs>...};
    return table[s_.index_](f, s_.buf_);
  }

  bool operator==(const Union& o) const requires(union_detail::kAll<traits::kEqualityComparable<Cs>...>) {
    if (s_.index_ != o.s_.index_) return false;
    if (s_.index_ == kNpos) return true;
    static constexpr bool (*table[])(const void*, const void*) = {&union_detail::equalAt<Cs>...};
    return table[s_.index_](s_.buf_, o.s_.buf_);
  }

 private:
  union_detail::Cells<Cs...> s_;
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
