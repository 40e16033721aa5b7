#include "lang/Union.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

// Counts live instances, so a missed or doubled destruction shows.
struct Tracked {
  static inline int live = 0;
  std::string text;
  explicit Tracked(std::string t = {}) : text(std::move(t)) { ++live; }
  Tracked(const Tracked& o) : text(o.text) { ++live; }
  Tracked(Tracked&& o) noexcept : text(std::move(o.text)) { ++live; }
  Tracked& operator=(const Tracked&) = default;
  Tracked& operator=(Tracked&&) noexcept = default;
  ~Tracked() { --live; }
  bool operator==(const Tracked& o) const { return text == o.text; }
};

// A copy that throws on demand, and a move that may throw.
struct Fragile {
  static inline bool failCopy = false;
  static inline bool failMove = false;
  int value = 0;
  Fragile() = default;
  explicit Fragile(int v) : value(v) {}
  Fragile(const Fragile& o) : value(o.value) {
    if (failCopy) throw std::runtime_error("copy");
  }
  Fragile(Fragile&& o) : value(o.value) {  // NOLINT: may throw on purpose
    if (failMove) throw std::runtime_error("move");
  }
  Fragile& operator=(const Fragile&) = default;
  Fragile& operator=(Fragile&&) = default;  // NOLINT
  bool operator==(const Fragile&) const = default;
};

using U = lang::Union<int, Tracked, std::string>;

TEST(Union, HoldsOnePayloadAndDestroysItExactlyOnce) {
  Tracked::live = 0;
  {
    U u;
    EXPECT_EQ(u.index(), 0u);
    EXPECT_EQ(*lang::get_if<0>(&u), 0);  // the first alternative, value-initialised
    u.emplace<1>("a");
    EXPECT_EQ(Tracked::live, 1);
    EXPECT_EQ(lang::get_if<0>(&u), nullptr);
    U copy(u);
    U moved(std::move(copy));
    EXPECT_EQ(lang::get_if<1>(&moved)->text, "a");
    copy = moved;  // same alternative: assigned in place
    moved.emplace<2>("b");
    u = std::move(moved);  // another alternative: destroy, then move in
    EXPECT_EQ(*lang::get_if<2>(&u), "b");
    EXPECT_EQ(Tracked::live, 1);  // only copy still holds one
  }
  EXPECT_EQ(Tracked::live, 0);
}

TEST(Union, EqualityComparesIndexThenPayload) {
  using V = lang::Union<int, std::string>;
  const V a(std::in_place_index<1>, "x");
  const V b(std::in_place_index<1>, "x");
  const V c(std::in_place_index<1>, "y");
  const V d(std::in_place_index<0>, 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_NE(a, d);
}

TEST(Union, VisitCallsTheHeldPayloadAndIndexesFollowDeclaredOrder) {
  using V = lang::Union<int, std::string, double>;
  static_assert(V::indexOf<double>() == 2);
  static_assert(std::is_same_v<V::Alternative<1>, std::string>);
  const V v(std::in_place_index<1>, "abc");
  const auto size = v.visit([](const auto& p) -> std::size_t {
    if constexpr (std::is_same_v<std::decay_t<decltype(p)>, std::string>)
      return p.size();
    else
      return 0;
  });
  EXPECT_EQ(size, 3u);
}

TEST(Union, ThrowingCopyLeavesTheTargetUnchangedAndThrowingMoveLeavesItValueless) {
  using V = lang::Union<std::string, Fragile>;
  V target(std::in_place_index<0>, "kept");
  const V source(std::in_place_index<1>, Fragile(3));
  Fragile::failCopy = true;
  EXPECT_THROW(target = source, std::runtime_error);
  Fragile::failCopy = false;
  EXPECT_EQ(*lang::get_if<0>(&target), "kept");

  V movable(std::in_place_index<1>, Fragile(4));
  Fragile::failMove = true;
  EXPECT_THROW(target = std::move(movable), std::runtime_error);
  Fragile::failMove = false;
  EXPECT_TRUE(target.valueless_by_exception());
  EXPECT_THROW(target.visit([](const auto&) { return 0; }), std::bad_variant_access);
  target = source;  // a valueless union takes a value again
  EXPECT_EQ(lang::get_if<1>(&target)->value, 3);
}

TEST(Union, SpecialMembersFollowThePayloads) {
  static_assert(std::is_trivially_copyable_v<lang::Union<int, double>>);
  static_assert(!std::is_trivially_copyable_v<lang::Union<int, std::string>>);
  static_assert(std::is_nothrow_move_constructible_v<lang::Union<int, std::string>>);
  static_assert(!std::is_nothrow_move_constructible_v<lang::Union<int, Fragile>>);
  using MoveOnly = lang::Union<int, std::unique_ptr<int>>;
  static_assert(!std::is_copy_constructible_v<MoveOnly> && !std::is_copy_assignable_v<MoveOnly>);
  static_assert(std::is_move_constructible_v<MoveOnly> && std::is_move_assignable_v<MoveOnly>);
}

}  // namespace
