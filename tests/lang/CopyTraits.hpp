#pragma once
// The standard traits of a container's copies, moves, assignments and
// construction, one digit each, then its size and alignment: a table row of
// the containers' tests reads at a glance and a change in any one shows.
#include <array>
#include <memory>
#include <string>
#include <type_traits>

namespace copy_traits {

// Order of the digits.
inline constexpr const char* kLegend =
    "trivially copyable, trivially destructible, copy / trivial copy / nothrow copy, move / trivial move / nothrow "
    "move, copy assign / trivial, move assign / trivial / nothrow, default / nothrow default";

template <class T>
std::string of() {
  std::string s;
  for (const bool b : {std::is_trivially_copyable_v<T>, std::is_trivially_destructible_v<T>,
                       std::is_copy_constructible_v<T>, std::is_trivially_copy_constructible_v<T>,
                       std::is_nothrow_copy_constructible_v<T>, std::is_move_constructible_v<T>,
                       std::is_trivially_move_constructible_v<T>, std::is_nothrow_move_constructible_v<T>,
                       std::is_copy_assignable_v<T>, std::is_trivially_copy_assignable_v<T>,
                       std::is_move_assignable_v<T>, std::is_trivially_move_assignable_v<T>,
                       std::is_nothrow_move_assignable_v<T>, std::is_default_constructible_v<T>,
                       std::is_nothrow_default_constructible_v<T>})
    s += b ? '1' : '0';
  return s + " " + std::to_string(sizeof(T)) + "/" + std::to_string(alignof(T));
}

// Payloads with one unusual member each.
using Bytes = std::array<char, 300>;  // large, trivially copyable
struct Large {                         // large, held out of line in a union
  std::string s;
  Bytes bytes{};
};
struct LargeCopy {  // large, trivially destructible, copied by hand
  Bytes bytes{};
  LargeCopy() = default;
  LargeCopy(const LargeCopy& o) : bytes(o.bytes) {}
  LargeCopy& operator=(const LargeCopy&) = default;
};
struct UserDtor {
  int x = 0;
  ~UserDtor() {}  // NOLINT: not trivial on purpose
};
struct UserCopy {
  int x = 0;
  UserCopy() = default;
  UserCopy(const UserCopy& o) : x(o.x) {}
  UserCopy& operator=(const UserCopy&) = default;
};
struct ThrowingMove {
  int x = 0;
  ThrowingMove() = default;
  ThrowingMove(const ThrowingMove&) = default;
  ThrowingMove(ThrowingMove&&) noexcept(false) {}  // NOLINT: may throw on purpose
  ThrowingMove& operator=(const ThrowingMove&) = default;
  ThrowingMove& operator=(ThrowingMove&&) noexcept(false) { return *this; }  // NOLINT
};
struct TrivialMoveOnly {
  int x = 0;
  TrivialMoveOnly() = default;
  TrivialMoveOnly(const TrivialMoveOnly&) = delete;
  TrivialMoveOnly(TrivialMoveOnly&&) = default;
  TrivialMoveOnly& operator=(TrivialMoveOnly&&) = default;
};
struct NoAssign {
  const int x = 0;
};
struct UserAssign {
  int x = 0;
  UserAssign& operator=(const UserAssign& o) {
    x = o.x;
    return *this;
  }
};

}  // namespace copy_traits
