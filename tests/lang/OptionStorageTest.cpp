#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "CopyTraits.hpp"
#include "lang/Option.hpp"
#include "lang/Union.hpp"

namespace {

// Counts live instances, so a missed or doubled destruction shows; a copy
// throws on demand.
struct Counted {
  static inline int live = 0;
  static inline bool failCopy = false;
  std::string text;
  explicit Counted(std::string t = {}) : text(std::move(t)) { ++live; }
  Counted(const Counted& o) : text(o.text) {
    if (failCopy) throw std::runtime_error("copy");
    ++live;
  }
  Counted(Counted&& o) noexcept : text(std::move(o.text)) { ++live; }
  Counted& operator=(const Counted&) = default;
  Counted& operator=(Counted&&) noexcept = default;
  ~Counted() { --live; }
  bool operator==(const Counted& o) const { return text == o.text; }
};

struct NoEquality {
  int x = 0;
};

// The storage's special members are checked with the standard traits, which
// the storage itself does not use.
TEST(OptionStorage, SpecialMembersFollowTheValue) {
  static_assert(std::is_trivially_copyable_v<lang::Option<int>>);
  static_assert(std::is_trivially_destructible_v<lang::Option<double>>);
  static_assert(!std::is_trivially_copyable_v<lang::Option<std::string>>);
  static_assert(std::is_nothrow_move_constructible_v<lang::Option<std::string>>);
  static_assert(std::is_nothrow_move_assignable_v<lang::Option<std::string>>);
  using MoveOnly = lang::Option<std::unique_ptr<int>>;
  static_assert(!std::is_copy_constructible_v<MoveOnly> && !std::is_copy_assignable_v<MoveOnly>);
  static_assert(std::is_move_constructible_v<MoveOnly> && std::is_move_assignable_v<MoveOnly>);
  static_assert(std::equality_comparable<lang::Option<std::string>>);
  static_assert(!std::equality_comparable<lang::Option<NoEquality>>);
  static_assert(sizeof(lang::Option<int>) == sizeof(std::optional<int>));
}

// Every move between the two states, with each value destroyed exactly once.
TEST(OptionStorage, CopiesMovesAndAssignmentsKeepEachValueOnce) {
  Counted::live = 0;
  {
    using O = lang::Option<Counted>;
    O a = O::some(Counted("a"));
    O none;
    O b = a;  // copy of some
    EXPECT_EQ(b.get().text, "a");
    O c = std::move(b);  // as std::optional: the source keeps its moved-from value
    EXPECT_TRUE(b.isSome());
    EXPECT_EQ(c.get().text, "a");
    b = none;  // some <- none
    EXPECT_TRUE(b.isNone());
    b = a;  // none <- some
    EXPECT_EQ(b, a);
    b = O::some(Counted("b"));  // some <- some assigns
    EXPECT_EQ(b.get().text, "b");
    EXPECT_NE(b, a);
    EXPECT_NE(b, none);
    EXPECT_EQ(none, O());
    EXPECT_EQ(none, lang::None);
    EXPECT_EQ(Counted::live, 3);  // a, b, c
    c = lang::None;
    EXPECT_EQ(Counted::live, 2);
  }
  EXPECT_EQ(Counted::live, 0);
}

TEST(OptionStorage, AThrowingCopyIntoNoneLeavesNone) {
  Counted::live = 0;
  {
    auto some = lang::Option<Counted>::some(Counted("x"));
    lang::Option<Counted> target;
    Counted::failCopy = true;
    EXPECT_THROW(target = some, std::runtime_error);
    Counted::failCopy = false;
    EXPECT_TRUE(target.isNone());
    EXPECT_EQ(Counted::live, 1);
  }
  EXPECT_EQ(Counted::live, 0);
}

// Every kind of value: the option's copies, moves and assignments are
// trivial, allowed, throwing and defaulted exactly as the value's (and its
// size stays the value and the flag).
TEST(OptionStorage, CopyAndMoveTraitsFollowEveryKindOfValue) {
  using namespace copy_traits;
  struct Row {
    const char* name;
    std::string traits;
    const char* expected;
  };
  const Row rows[] = {
      {"int", of<lang::Option<int>>(), "111111111111111 8/4"},
      {"double", of<lang::Option<double>>(), "111111111111111 16/8"},
      {"string", of<lang::Option<std::string>>(), "001001011010111 40/8"},
      {"unique_ptr", of<lang::Option<std::unique_ptr<int>>>(), "000001010010111 16/8"},
      {"Bytes", of<lang::Option<Bytes>>(), "111111111111111 301/1"},
      {"UserDtor", of<lang::Option<UserDtor>>(), "001001011010111 8/4"},
      {"UserCopy", of<lang::Option<UserCopy>>(), "011001001010011 8/4"},
      {"ThrowingMove", of<lang::Option<ThrowingMove>>(), "011111001110011 8/4"},
      {"TrivialMoveOnly", of<lang::Option<TrivialMoveOnly>>(), "010001110011111 8/4"},
      {"NoAssign", of<lang::Option<NoAssign>>(), "011111110000011 8/4"},
      {"UserAssign", of<lang::Option<UserAssign>>(), "011111111010011 8/4"},
      {"Large", of<lang::Option<Large>>(), "001001011010111 344/8"},
      {"Union<int, string>", of<lang::Option<lang::Union<int, std::string>>>(), "001001011010111 48/8"},
      {"Union<int, double>", of<lang::Option<lang::Union<int, double>>>(), "111111111111111 24/8"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.traits, r.expected) << r.name << " (" << kLegend << ")";
}

}  // namespace
