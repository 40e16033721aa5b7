/*
 * Checks that a box owns one cell, copies it by value and hands it over on a move, using a count
 * of live instances to reveal a leak or a double release.
 */
#include "lang/Box.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace {

// Counts live instances and can refuse to be copied, so a leaked, doubled or
// half-made cell shows.
struct Counted {
  static inline int live = 0;
  static inline bool failCopy = false;
  std::string text;
  explicit Counted(std::string t = {}) : text(std::move(t)) { ++live; }
  Counted(const Counted& o) : text(o.text) {
    // Thrown before the count goes up, because no destructor runs for an object whose constructor
    // failed.
    if (failCopy) throw std::runtime_error("copy");
    ++live;
  }
  Counted(Counted&& o) noexcept : text(std::move(o.text)) { ++live; }
  ~Counted() { --live; }
  Counted& operator=(const Counted&) = default;
  bool operator==(const Counted& o) const { return text == o.text; }
};

TEST(Box, CopiesTheValueAndOwnsExactlyOneCell) {
  {
    lang::Box<Counted> a(Counted("a"));
    lang::Box<Counted> b = a;
    b->text = "b";
    EXPECT_EQ(a->text, "a");
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_TRUE(a == b);
    const auto& same = b;
    b = same;  // self-assignment keeps the value
    EXPECT_EQ((*b).text, "a");
    EXPECT_EQ(Counted::live, 2);

    lang::Box<Counted> c = std::move(a);  // the cell moves, no copy
    EXPECT_EQ(c->text, "a");
    // Still two: c took over the cell of a. Had a been given a new value in exchange, there would
    // be three.
    EXPECT_EQ(Counted::live, 2);
    a = std::move(c);  // a moved-from box takes a value again
    EXPECT_EQ(a->text, "a");
    EXPECT_EQ(Counted::live, 2);
    auto& self = a;
    a = std::move(self);
    EXPECT_EQ(a->text, "a");
    EXPECT_EQ(Counted::live, 2);
  }
  EXPECT_EQ(Counted::live, 0);
  // A default box holds a default-made value, so it can be read at once; the temporary releases it
  // again.
  EXPECT_EQ(lang::Box<Counted>()->text, "");
  EXPECT_EQ(Counted::live, 0);
}

TEST(Box, AThrowingCopyLeavesTheTargetAsItWas) {
  {
    const lang::Box<Counted> source(Counted("new"));
    lang::Box<Counted> target(Counted("kept"));
    Counted::failCopy = true;
    // The copy must succeed before the old cell is given up; otherwise "kept" would be lost here.
    EXPECT_THROW(target = source, std::runtime_error);
    Counted::failCopy = false;
    EXPECT_EQ(target->text, "kept");
    EXPECT_EQ(Counted::live, 2);
  }
  EXPECT_EQ(Counted::live, 0);
  static_assert(std::is_nothrow_move_constructible_v<lang::Box<Counted>> &&
                std::is_nothrow_move_assignable_v<lang::Box<Counted>>);
  static_assert(sizeof(lang::Box<Counted>) == sizeof(Counted*));
}

}  // namespace
