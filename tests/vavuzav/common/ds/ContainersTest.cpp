/*
 * Checks an array-per-key map, a value computed on first read, and a result that is either a
 * success or an error. The tests share no state; each builds its own objects and looks at the
 * edges: empty arrays, equal but distinct keys, a getter that throws, and equal payloads under
 * different constructors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "lang/Show.hpp"
#include "vavuzav/common/ds/EmptyEnum.hpp"
#include "vavuzav/common/ds/Lazy.hpp"
#include "vavuzav/common/ds/MapArray.hpp"
#include "vavuzav/common/ds/Result.hpp"

namespace {

using namespace vavuzav::common::ds;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(MapArray, PushCreatesArraysPerKey) {
  MapArray<std::string, int> m;
  m.push("a", 1);
  m.push("a", 2);
  // Pushing an empty list still creates the key, so "b" exists with an empty array, while the
  // untouched "c" reads as nullptr.
  m.pushAll("b", std::vector<int>{});
  m.pushAll("a", std::vector<int>{3, 4});
  ASSERT_NE(m.get("a"), nullptr);
  EXPECT_THAT(*m.get("a"), ElementsAre(1, 2, 3, 4));
  ASSERT_TRUE(m.exists("b"));
  EXPECT_TRUE(m.get("b")->empty());
  EXPECT_EQ(m.get("c"), nullptr);
  auto keyWalk = m.keys();
  EXPECT_THAT(std::vector<std::string>(keyWalk.begin(), keyWalk.end()), UnorderedElementsAre("a", "b"));
  EXPECT_TRUE(m.remove("b"));
  EXPECT_FALSE(m.remove("b"));
  m.clear();
  EXPECT_FALSE(m.exists("a"));
}

TEST(MapArray, ObjectKeysByIdentity) {
  // Equal contents in two objects: the pointer is the key, so each gets its own array.
  auto k1 = std::make_shared<int>(1);
  auto k2 = std::make_shared<int>(1);
  MapArray<std::shared_ptr<int>, std::string> m;
  m.push(k1, "x");
  m.push(k2, "y");
  EXPECT_THAT(*m.get(k1), ElementsAre("x"));
  EXPECT_THAT(*m.get(k2), ElementsAre("y"));
}

TEST(Lazy, GetterRunsOnceUnlessItThrows) {
  int calls = 0;
  Lazy<int> lazy([&] {
    // The throwing first run stores nothing, so the next get runs the getter again and keeps 7.
    // The third get reads the kept value, leaving calls at 2.
    if (++calls == 1) throw std::runtime_error("not yet");
    return 7;
  });
  EXPECT_THROW(lazy.get(), std::runtime_error);
  EXPECT_TRUE(lazy.value().isNone());
  EXPECT_EQ(lazy.get(), 7);
  EXPECT_EQ(lazy.get(), 7);
  EXPECT_EQ(calls, 2);

  int noneCalls = 0;
  Lazy<lang::Option<int>> absent([&] {
    ++noneCalls;
    return lang::Option<int>();
  });
  EXPECT_TRUE(absent.get().isNone());
  EXPECT_TRUE(absent.get().isNone());
  EXPECT_EQ(noneCalls, 1);  // an absent result is a computed value
}

TEST(Result, OkIsIndexZeroErrorIndexOne) {
  using R = Result<int, std::string>;
  R ok = R::Ok{5};
  R err = R::Error{"bad"};
  EXPECT_EQ(ok.index(), 0u);
  EXPECT_EQ(err.index(), 1u);
  EXPECT_EQ(lang::show(ok), "Ok(5)");
  EXPECT_EQ(lang::show(err), "Error(bad)");
  EXPECT_EQ(ok, R(R::Ok{5}));
  EXPECT_FALSE(ok == R(R::Error{"5"}));
  // Same payload type on both sides stays two constructors.
  using S = Result<std::string, std::string>;
  // Both sides hold "x", so only the constructor can tell them apart.
  EXPECT_FALSE(S(S::Ok{"x"}) == S(S::Error{"x"}));
  static_assert(lang::EnumInfo<EmptyEnum>::kConstructors.empty());
}

}  // namespace
