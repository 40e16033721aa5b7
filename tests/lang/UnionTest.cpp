#include "lang/Union.hpp"

#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "CopyTraits.hpp"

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

struct NoEquality {};
struct NoDefault {
  explicit NoDefault(int) {}
};
struct ThrowingDefault {
  ThrowingDefault() noexcept(false) {}
};
struct Base {};
struct Derived : Base {};

TEST(Union, IndexOfMatchesExactTypesAndTheFirstOfARepeat) {
  using V = lang::Union<int, Base, std::string, int>;
  static_assert(V::indexOf<Base>() == 1 && V::indexOf<std::string>() == 2);
  // A repeated alternative is found at its first place; a type that is none
  // of them (a derived, a qualified or an unrelated one) gives the count.
  static_assert(V::indexOf<int>() == 0);
  static_assert(V::indexOf<Derived>() == V::kCount && V::indexOf<const int>() == V::kCount &&
                V::indexOf<double>() == V::kCount);
  static_assert(std::is_same_v<V::Alternative<3>, int> && std::is_same_v<V::Alternative<1>, Base>);
  V v(std::in_place_index<3>, 7);
  EXPECT_EQ(v.index(), 3u);
  EXPECT_EQ(lang::get_if<0>(&v), nullptr);
  EXPECT_EQ(*lang::get_if<3>(&v), 7);
}

TEST(Union, EqualityAndDefaultConstructionFollowThePayloads) {
  static_assert(std::equality_comparable<lang::Union<int, std::string>>);
  static_assert(!std::equality_comparable<lang::Union<int, NoEquality>>);
  static_assert(std::is_nothrow_default_constructible_v<lang::Union<int, std::string>>);
  static_assert(!std::is_nothrow_default_constructible_v<lang::Union<ThrowingDefault, int>>);
  static_assert(!std::is_default_constructible_v<lang::Union<NoDefault, int>>);
  const lang::Union<std::string, int> made;
  EXPECT_EQ(made.index(), 0u);
  EXPECT_EQ(*lang::get_if<0>(&made), "");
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


// Larger than the inline limit: held in a heap cell the union owns.
struct Large {
  static inline bool failConstruct = false;
  Tracked tracked;
  std::array<char, 2 * lang::union_detail::kInlineLimit> bytes{};
  Large() = default;
  explicit Large(std::string t) : tracked(std::move(t)) {
    if (failConstruct) throw std::runtime_error("construct");
  }
  bool operator==(const Large& o) const { return tracked == o.tracked; }
};
// Large, trivially destructible, yet not trivially copyable: its cell must
// still be freed (the leak checker of the sanitizer build sees a miss).
struct LargeNoDestructor {
  std::array<char, 2 * lang::union_detail::kInlineLimit> bytes{};
  LargeNoDestructor() = default;
  LargeNoDestructor(const LargeNoDestructor& o) : bytes(o.bytes) {}
  LargeNoDestructor& operator=(const LargeNoDestructor&) = default;
  bool operator==(const LargeNoDestructor&) const = default;
};
using Held = lang::Union<int, Large, LargeNoDestructor>;

const std::string& textOf(const Held& u) { return lang::get_if<1>(&u)->tracked.text; }

TEST(Union, LargePayloadsLiveOutsideTheBufferAndKeepValueSemantics) {
  static_assert(sizeof(Held) < sizeof(Large));
  static_assert(std::is_nothrow_move_constructible_v<Held> && std::is_nothrow_move_assignable_v<Held>);
  Tracked::live = 0;
  {
    Held a(std::in_place_index<1>, "a");
    Held copy(a);  // a payload of its own
    lang::get_if<1>(&copy)->tracked.text = "changed";
    EXPECT_EQ(textOf(a), "a");
    EXPECT_NE(a, copy);
    copy = a;  // same alternative: assigned through the cells
    EXPECT_EQ(a, copy);
    EXPECT_EQ(a.visit([](const auto& p) -> std::string {
      if constexpr (std::is_same_v<std::decay_t<decltype(p)>, Large>)
        return p.tracked.text;
      else
        return {};
    }), "a");

    const Large* cell = lang::get_if<1>(&a);
    Held moved(std::move(a));  // the cell is handed over, not copied
    EXPECT_EQ(lang::get_if<1>(&moved), cell);
    EXPECT_EQ(Tracked::live, 2);
    // The source is valueless and stays usable.
    EXPECT_TRUE(a.valueless_by_exception());  // NOLINT: use after move on purpose
    EXPECT_EQ(a.index(), Held::kNpos);
    EXPECT_THROW(a.visit([](const auto&) { return 0; }), std::bad_variant_access);
    EXPECT_NE(a, moved);
    const Held sink(std::move(moved));
    EXPECT_EQ(a, moved);  // NOLINT: both valueless
    a = copy;
    EXPECT_EQ(textOf(a), "a");

    Held other(std::in_place_index<0>, 7);
    other = std::move(a);  // another alternative: the cell moves over
    EXPECT_EQ(textOf(other), "a");
    Held same(std::in_place_index<1>, "b");
    same = std::move(other);  // same alternative: the payload is move-assigned, the source keeps its index
    EXPECT_EQ(textOf(same), "a");
    EXPECT_EQ(other.index(), 1u);  // NOLINT: use after move on purpose

    same.emplace<0>(3);
    EXPECT_EQ(*lang::get_if<0>(&same), 3);
    same.emplace<2>();
    Held noDestructor(same);
    noDestructor = Held(std::in_place_index<2>);
    EXPECT_EQ(noDestructor, same);
  }
  EXPECT_EQ(Tracked::live, 0);
}

TEST(Union, ThrowingConstructionOfALargePayloadLeavesTheUnionAsItWas) {
  Held u(std::in_place_index<1>, "kept");
  Large::failConstruct = true;
  EXPECT_THROW(u.emplace<1>("lost"), std::runtime_error);
  EXPECT_THROW({ const Held h(std::in_place_index<1>, "lost"); }, std::runtime_error);
  Large::failConstruct = false;
  EXPECT_EQ(textOf(u), "kept");
}

TEST(Union, LargeTriviallyCopyablePayloadsStayInline) {
  using Bytes = std::array<char, 2 * lang::union_detail::kInlineLimit>;
  using V = lang::Union<int, Bytes>;
  static_assert(sizeof(V) > sizeof(Bytes));
  static_assert(std::is_trivially_copyable_v<V>);
  V v(std::in_place_index<1>, Bytes{'x'});
  const V copy = v;
  EXPECT_EQ((*lang::get_if<1>(&copy))[0], 'x');
}

// Large and not trivially copyable, yet asking to stay in the buffer: no
// cell, and a move moves the payload, leaving the source holding it.
struct LargeInline {
  static constexpr bool kHeldInline = true;
  Tracked tracked;
  std::array<char, 2 * lang::union_detail::kInlineLimit> bytes{};
  LargeInline() = default;
  explicit LargeInline(std::string t) : tracked(std::move(t)) {}
  bool operator==(const LargeInline& o) const { return tracked == o.tracked; }
};

TEST(Union, APayloadAskingToStayInlineLivesInTheBuffer) {
  using V = lang::Union<int, LargeInline>;
  static_assert(sizeof(V) > sizeof(LargeInline));
  static_assert(!lang::union_detail::kHeld<LargeInline> && lang::union_detail::kHeld<Large>);
  Tracked::live = 0;
  {
    V a(std::in_place_index<1>, "a");
    const auto* payload = reinterpret_cast<const char*>(lang::get_if<1>(&a));
    const auto* self = reinterpret_cast<const char*>(&a);
    EXPECT_TRUE(payload >= self && payload < self + sizeof(V));
    V copy(a);
    EXPECT_EQ(copy, a);
    V moved(std::move(a));
    EXPECT_EQ(lang::get_if<1>(&moved)->tracked.text, "a");
    EXPECT_EQ(a.index(), 1u);  // NOLINT: use after move on purpose
    a = moved;
    EXPECT_EQ(a, copy);
  }
  EXPECT_EQ(Tracked::live, 0);
}

// Large and asking for a pooled cell: held as any large payload, its cell
// from the pool. Cells freed by moves, assignments, a changed alternative
// and a throwing constructor go back, and every payload keeps its text.
struct LargePooled {
  static constexpr bool kPooledCell = true;
  static inline bool failConstruct = false;
  Tracked tracked;
  std::array<char, 2 * lang::union_detail::kInlineLimit> bytes{};
  LargePooled() = default;
  explicit LargePooled(std::string t) : tracked(std::move(t)) {
    if (failConstruct) throw std::runtime_error("construct");
  }
  bool operator==(const LargePooled& o) const { return tracked == o.tracked; }
};

TEST(Union, APayloadAskingForAPooledCellIsHeldAsAnyLargePayload) {
  using V = lang::Union<int, LargePooled>;
  static_assert(lang::union_detail::kHeld<LargePooled> && lang::union_detail::kPooledCell<LargePooled>);
  static_assert(!lang::union_detail::kPooledCell<Large>);
  Tracked::live = 0;
  {
    std::vector<V> kept;
    for (int i = 0; i < 150; ++i) kept.emplace_back(std::in_place_index<1>, std::to_string(i));  // several blocks
    const LargePooled* cell = lang::get_if<1>(&kept[3]);
    V moved(std::move(kept[3]));  // the cell is handed over
    EXPECT_EQ(lang::get_if<1>(&moved), cell);
    EXPECT_TRUE(kept[3].valueless_by_exception());  // NOLINT: use after move on purpose
    kept[3] = moved;  // a copy in a cell of its own
    EXPECT_NE(lang::get_if<1>(&kept[3]), cell);
    for (int i = 0; i < 150; i += 2) kept[static_cast<std::size_t>(i)].emplace<0>(i);  // cells given back
    for (int i = 0; i < 150; i += 2) kept[static_cast<std::size_t>(i)].emplace<1>("again " + std::to_string(i));
    LargePooled::failConstruct = true;
    EXPECT_THROW(kept[1].emplace<1>("lost"), std::runtime_error);
    LargePooled::failConstruct = false;
    for (int i = 0; i < 150; ++i) {
      const std::string text = i % 2 == 0 ? "again " + std::to_string(i) : std::to_string(i);
      EXPECT_EQ(lang::get_if<1>(&kept[static_cast<std::size_t>(i)])->tracked.text, text) << i;
    }
    EXPECT_EQ(lang::get_if<1>(&moved)->tracked.text, "3");
  }
  EXPECT_EQ(Tracked::live, 0);
}

// Every kind of payload, alone or mixed: the union's copies, moves and
// assignments are trivial, allowed, throwing and defaulted exactly as its
// payloads' (and its size stays the buffer and the index).
TEST(Union, CopyAndMoveTraitsFollowEveryMixOfPayloads) {
  using namespace copy_traits;
  struct Row {
    const char* name;
    std::string traits;
    const char* expected;
  };
  const Row rows[] = {
      {"int, double", of<lang::Union<int, double>>(), "111111111111111 16/8"},
      {"int, string", of<lang::Union<int, std::string>>(), "001001011010111 40/8"},
      {"int, unique_ptr", of<lang::Union<int, std::unique_ptr<int>>>(), "000001010010111 16/8"},
      {"int, Bytes", of<lang::Union<int, Bytes>>(), "111111111111111 312/8"},
      {"int, Large", of<lang::Union<int, Large>>(), "001001011010111 16/8"},
      {"int, LargeCopy", of<lang::Union<int, LargeCopy>>(), "001001011010111 16/8"},
      {"int, UserDtor", of<lang::Union<int, UserDtor>>(), "001001011010111 16/8"},
      {"int, UserCopy", of<lang::Union<int, UserCopy>>(), "011001001010011 16/8"},
      {"int, ThrowingMove", of<lang::Union<int, ThrowingMove>>(), "011111001110011 16/8"},
      {"int, TrivialMoveOnly", of<lang::Union<int, TrivialMoveOnly>>(), "010001110011111 16/8"},
      {"int, NoAssign", of<lang::Union<int, NoAssign>>(), "011111110000011 16/8"},
      {"int, UserAssign", of<lang::Union<int, UserAssign>>(), "011111111010011 16/8"},
      {"string, TrivialMoveOnly", of<lang::Union<std::string, TrivialMoveOnly>>(), "000001010010111 40/8"},
      {"UserCopy, UserDtor", of<lang::Union<UserCopy, UserDtor>>(), "001001001010011 16/8"},
      {"Large, unique_ptr", of<lang::Union<Large, std::unique_ptr<int>>>(), "000001010010110 16/8"},
      {"ThrowingMove, Large", of<lang::Union<ThrowingMove, Large>>(), "001001001010011 16/8"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.traits, r.expected) << r.name << " (" << kLegend << ")";
}

}  // namespace
