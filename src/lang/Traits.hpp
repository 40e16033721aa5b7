#pragma once
// Type properties straight from the compiler's built-ins, for the
// containers every generated type is made of (Union, Option). The standard
// traits each instantiate a class template behind a completeness check
// (std::__or_, std::__and_ and friends), and a union asks about a dozen of
// them per alternative in every file that names it: measured on the shell's
// heaviest sources, the built-ins cut their compile time by up to a third and
// the compiler's memory by a fifth. Each reads as the standard trait of the
// same name.

#include <initializer_list>

namespace lang::traits {

template <class T>
inline constexpr bool kTriviallyCopyable = __is_trivially_copyable(T);
#if defined(__clang__)
template <class T>
inline constexpr bool kTriviallyDestructible = __is_trivially_destructible(T);
#else
// Every type asked about here has a destructor, so the trivial one is the
// whole question.
template <class T>
inline constexpr bool kTriviallyDestructible = __has_trivial_destructor(T);
#endif
template <class T>
inline constexpr bool kTriviallyDefaultConstructible = __is_trivially_constructible(T);
template <class T>
inline constexpr bool kDefaultConstructible = __is_constructible(T);
template <class T>
inline constexpr bool kNothrowDefaultConstructible = __is_nothrow_constructible(T);
template <class T>
inline constexpr bool kCopyConstructible = __is_constructible(T, const T&);
template <class T>
inline constexpr bool kMoveConstructible = __is_constructible(T, T&&);
template <class T>
inline constexpr bool kCopyAssignable = __is_assignable(T&, const T&);
template <class T>
inline constexpr bool kMoveAssignable = __is_assignable(T&, T&&);
template <class T>
inline constexpr bool kTriviallyCopyConstructible = __is_trivially_constructible(T, const T&);
template <class T>
inline constexpr bool kTriviallyMoveConstructible = __is_trivially_constructible(T, T&&);
template <class T>
inline constexpr bool kTriviallyCopyAssignable = __is_trivially_assignable(T&, const T&);
template <class T>
inline constexpr bool kTriviallyMoveAssignable = __is_trivially_assignable(T&, T&&);
template <class T>
inline constexpr bool kNothrowMoveConstructible = __is_nothrow_constructible(T, T&&);
template <class T>
inline constexpr bool kNothrowMoveAssignable = __is_nothrow_assignable(T&, T&&);

// Equality as the containers ask for it (Option's test): std::equality_comparable
// also checks != and both operand orders, four overload resolutions per
// payload in every file that compares a union, where the generated payloads
// all define == (and so != by rewriting).
template <class T>
inline constexpr bool kEqualityComparable = requires(const T& a) { a == a; };

// Everything the containers ask of a payload, in one word of raw
// properties: one instantiation per type however many unions and options
// name it, where one variable per property asked per container cost the
// compiler more memory (measured on the generated headers), and a
// container's own properties are the meet of its payloads' words. The
// compound ones (assignable and constructible, trivially assignable with a
// trivial destructor) are conjunctions, so each container combines the met
// bits itself.
namespace prop {
inline constexpr unsigned kCopy = 1u << 0;  // copy constructible
inline constexpr unsigned kMove = 1u << 1;  // move constructible
inline constexpr unsigned kCopyAssign = 1u << 2;
inline constexpr unsigned kMoveAssign = 1u << 3;
inline constexpr unsigned kTrivialDestroy = 1u << 4;
inline constexpr unsigned kTrivialCopy = 1u << 5;
inline constexpr unsigned kTrivialMove = 1u << 6;
inline constexpr unsigned kTrivialCopyAssign = 1u << 7;
inline constexpr unsigned kTrivialMoveAssign = 1u << 8;
inline constexpr unsigned kNothrowMove = 1u << 9;
inline constexpr unsigned kNothrowMoveAssign = 1u << 10;
inline constexpr unsigned kTriviallyCopyable = 1u << 11;
inline constexpr unsigned kTrivialDefault = 1u << 12;
inline constexpr unsigned kAnyTrivial =
    kTrivialDestroy | kTrivialCopy | kTrivialMove | kTrivialCopyAssign | kTrivialMoveAssign | kTriviallyCopyable;
}  // namespace prop

template <class T>
inline constexpr unsigned kProps =
    (__is_constructible(T, const T&) ? prop::kCopy : 0u) | (__is_constructible(T, T&&) ? prop::kMove : 0u) |
    (__is_assignable(T&, const T&) ? prop::kCopyAssign : 0u) |
    (__is_assignable(T&, T&&) ? prop::kMoveAssign : 0u) |
    (kTriviallyDestructible<T> ? prop::kTrivialDestroy : 0u) |
    (__is_trivially_constructible(T, const T&) ? prop::kTrivialCopy : 0u) |
    (__is_trivially_constructible(T, T&&) ? prop::kTrivialMove : 0u) |
    (__is_trivially_assignable(T&, const T&) ? prop::kTrivialCopyAssign : 0u) |
    (__is_trivially_assignable(T&, T&&) ? prop::kTrivialMoveAssign : 0u) |
    (__is_nothrow_constructible(T, T&&) ? prop::kNothrowMove : 0u) |
    (__is_nothrow_assignable(T&, T&&) ? prop::kNothrowMoveAssign : 0u) |
    (__is_trivially_copyable(T) ? prop::kTriviallyCopyable : 0u) |
    (__is_trivially_constructible(T) ? prop::kTrivialDefault : 0u);

// The properties every one of the words has.
constexpr unsigned meet(std::initializer_list<unsigned> words) noexcept {
  unsigned all = ~0u;
  for (const unsigned w : words) all &= w;
  return all;
}

}  // namespace lang::traits
