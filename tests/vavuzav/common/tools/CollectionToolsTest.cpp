/*
 * Checks the small collection helpers around ArrayTools: comparators, flattening and filtering,
 * slots with gaps, nullable arrays, linked lists, maps and the conversion of 64-bit integers to
 * double. Much of it pins down what happens at the edges, such as empty containers, null values,
 * missing keys and NaN. Comparators built here are passed to ArrayTools::sorted, so they return a
 * negative, zero or positive integer. Results taken from unordered maps are compared without
 * regard to order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <forward_list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "vavuzav/common/tools/ArrayMaybeTools.hpp"
#include "vavuzav/common/tools/ArrayTools.hpp"
#include "vavuzav/common/tools/ComparatorTools.hpp"
#include "vavuzav/common/tools/Int64Tools.hpp"
#include "vavuzav/common/tools/IterableOptionTools.hpp"
#include "vavuzav/common/tools/KeyedMapTools.hpp"
#include "vavuzav/common/tools/LambdaExtended.hpp"
#include "vavuzav/common/tools/ListTools.hpp"
#include "vavuzav/common/tools/MapTools.hpp"
#include "vavuzav/common/tools/MaybeArrayTools.hpp"

namespace {

using namespace vavuzav::common::tools;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(ComparatorTools, DefaultComparisonAndBuilders) {
  struct Case {
    lang::Int got, expected;
  };
  // NaN is neither equal to nor greater than a number, so it gives -1 on whichever side it stands.
  // In the last row the first unit is 0xD83D, below 0xFF61, whereas comparing UTF-8 bytes would
  // put 0xF0 after 0xEF and give the opposite result.
  const Case cases[] = {
      {ComparatorTools::defaultCompare(1, 1), 0},
      {ComparatorTools::defaultCompare(2.5, 1), 1},
      {ComparatorTools::defaultCompare(1, 2), -1},
      {ComparatorTools::defaultCompare(NAN, 1.0), -1},
      {ComparatorTools::defaultCompare(1.0, NAN), -1},
      {ComparatorTools::defaultCompare(std::string("b"), std::string("a")), 1},
      {ComparatorTools::defaultCompare(std::string("ab"), std::string("abc")), -1},
      // By 16-bit units: U+1F600 (a surrogate pair) sorts before U+FF61.
      {ComparatorTools::defaultCompare(std::string("\xF0\x9F\x98\x80"), std::string("\xEF\xBD\xA1")), -1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << i;

  struct Item {
    int id;
    std::string name;
  };
  const std::vector<Item> items{{3, "c"}, {1, "a"}, {2, "b"}};
  auto byId = ComparatorTools::comparing([](const Item& x) { return x.id; });
  auto sorted = ArrayTools::sorted(items, byId);
  EXPECT_EQ(sorted[0].id, 1);
  EXPECT_EQ(sorted[2].id, 3);
  auto down = ArrayTools::sorted(items, ComparatorTools::reversed(byId));
  EXPECT_EQ(down[0].id, 3);
  // The second function compares the keys made by the first. The doubled names "cc" and "aa" both
  // have length 2, so the items compare as equal although their names differ.
  auto byNameLength =
      ComparatorTools::comparingBy([](const Item& x) { return x.name + x.name; },
                                   [](const std::string& a, const std::string& b) {
                                     // The sizes are unsigned, so they are cast before
                                     // subtracting; otherwise a shorter first string would wrap to
                                     // a huge number.
                                     return static_cast<lang::Int>(a.size()) - static_cast<lang::Int>(b.size());
                                   });
  EXPECT_EQ(byNameLength(items[0], items[1]), 0);
  EXPECT_EQ(ComparatorTools::reversedCompare(ComparatorTools::defaultCompare, 1, 2), 1);
}

TEST(LambdaExtended, FlattenKeepAndEvery) {
  const std::vector<std::vector<int>> nested{{1, 2}, {}, {3}};
  EXPECT_THAT(LambdaExtended::flatten(nested), ElementsAre(1, 2, 3));
  std::vector<int> calls;
  // For each x the callback returns x copies of x, so 1 and 2 give {1} and {2, 2}, joined in input
  // order.
  auto flat = LambdaExtended::flatMap(std::vector<int>{1, 2}, [&](int x) {
    calls.push_back(x);
    return std::vector<int>(static_cast<std::size_t>(x), x);
  });
  EXPECT_THAT(flat, ElementsAre(1, 2, 2));
  // Maps and filters in one pass: a Some is unwrapped into the result and a None drops the
  // element.
  auto kept = LambdaExtended::keep(std::vector<int>{1, 2, 3, 4},
                                   [](int x) { return x % 2 == 0 ? lang::Some(x * 10) : lang::Option<int>(); });
  EXPECT_THAT(kept, ElementsAre(20, 40));
  EXPECT_TRUE(LambdaExtended::every(std::forward_list<int>{}, [](int) { return false; }));
  EXPECT_FALSE(LambdaExtended::every(std::forward_list<int>{1, -1}, [](int x) { return x > 0; }));
}

TEST(IterableOptionTools, SlotsWithGaps) {
  const std::vector<lang::Option<std::string>> slots{lang::Some(std::string("a")), lang::None,
                                                     lang::Some(std::string("b")), lang::Some(std::string("c"))};
  EXPECT_THAT(IterableOptionTools::flatten(slots), ElementsAre("a", "b", "c"));
  EXPECT_EQ(IterableOptionTools::count(slots), 3);
  struct Case {
    lang::Int position, index;
  };
  // The index is the number of filled slots before the position. Position 2 has "a" and a gap
  // before it, giving 1. Positions below 0 give 0, and those past the end give the count of filled
  // slots, 3.
  const Case cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {9, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(IterableOptionTools::getJustifiedIndex(slots, c.position), c.index) << c.position;
}

TEST(MaybeTools, NullElementsAndNullArrays) {
  auto a = std::make_shared<int>(1);
  EXPECT_THAT(ArrayMaybeTools::flatten(std::vector<std::shared_ptr<int>>{nullptr, a, nullptr}), ElementsAre(a));
  // A bare nullptr carries no element type, so it has to be named here. A null array yields a new
  // one holding the pushed value.
  auto fresh = MaybeArrayTools::pushOrInitialize<int>(nullptr, 5);
  ASSERT_NE(fresh, nullptr);
  EXPECT_THAT(*fresh, ElementsAre(5));
  auto same = MaybeArrayTools::pushOrInitialize(fresh, 6);
  // An existing array is extended in place and the same pointer comes back, so other holders of it
  // see the new element.
  EXPECT_EQ(same, fresh);
  EXPECT_THAT(*fresh, ElementsAre(5, 6));
}

TEST(ListTools, LinkedLists) {
  const std::forward_list<int> first{1, 2, 3}, second{4};
  EXPECT_THAT(ListTools::concat(first, second), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(ListTools::filter(first, [](int x) { return x != 2; }), ElementsAre(1, 3));
  EXPECT_TRUE(ListTools::exists(first, [](int x) { return x == 3; }));
  EXPECT_FALSE(ListTools::exists(std::forward_list<int>{}, [](int) { return true; }));
  int sum = 0;
  ListTools::iter(first, [&](int x) { sum = sum * 10 + x; });
  // The digits come out as 123 only if the elements are visited from front to back.
  EXPECT_EQ(sum, 123);
}

TEST(MapTools, ReadsAndWrites) {
  std::unordered_map<std::string, std::shared_ptr<int>> m;
  m["null"] = nullptr;
  m["one"] = std::make_shared<int>(1);
  // getOption tells a missing key from a key stored with null, which getMaybe cannot do because it
  // gives nullptr for a missing key.
  auto stored = MapTools::getOption(m, std::string("null"));
  ASSERT_TRUE(stored.isSome());  // present with a null value
  EXPECT_EQ(stored.get(), nullptr);
  EXPECT_TRUE(MapTools::getOption(m, std::string("none")).isNone());
  EXPECT_EQ(MapTools::getMaybe(m, std::string("none")), nullptr);
  EXPECT_EQ(*MapTools::getMaybe(m, std::string("one")), 1);
  auto fallback = std::make_shared<int>(9);
  EXPECT_EQ(MapTools::getOrDefault(m, std::string("none"), fallback), fallback);
  // The fallback replaces a missing key but not a stored null, so callers may still receive
  // nullptr.
  EXPECT_EQ(MapTools::getOrDefault(m, std::string("null"), fallback), nullptr);
  try {
    // The caller supplies both the error code and the text, and they arrive unchanged in the
    // ClientError.
    MapTools::getOrThrow(m, std::string("none"), 4321, "没有这个");
    FAIL() << "no error";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 4321);
    EXPECT_EQ(e.messageText(), "没有这个");
  }
  EXPECT_EQ(MapTools::count(m), 2);
  EXPECT_THAT(MapTools::keysAsArray(m), UnorderedElementsAre("null", "one"));
  EXPECT_FALSE(MapTools::isEmpty(m));

  std::map<lang::Int, lang::Option<std::string>> zipped;
  // Keys and values are paired by index: 1 gets "a", 2 gets "b", 1 is overwritten with "c", and 3
  // has no partner.
  MapTools::zip(zipped, {1, 2, 1, 3},
                {lang::Some(std::string("a")), lang::Some(std::string("b")), lang::Some(std::string("c"))});
  // The size is checked before the subscripts below, because operator[] would itself insert an
  // absent key 3 as an empty option and hide that it was never stored.
  EXPECT_EQ(zipped.size(), 3u);
  EXPECT_EQ(zipped[1], lang::Some(std::string("c")));  // the later equal key wins
  EXPECT_TRUE(zipped[3].isNone());                     // no value at its index

  std::unordered_map<lang::Int, int> counts{{1, 10}, {2, 20}};
  // The keys stay and the values are replaced, so key 2 now leads to the text of 20.
  EXPECT_EQ(MapTools::valueMap(counts, [](int v) { return std::to_string(v); }).at(2), "20");
  EXPECT_TRUE(MapTools::every(counts, [](lang::Int k, int v) { return v == k * 10; }));
  EXPECT_TRUE(MapTools::every(std::unordered_map<lang::Int, int>{}, [](lang::Int, int) { return false; }));
  std::vector<lang::Int> keys;
  std::vector<int> values;
  // forIn hands over keys and forEach hands over values, each without its counterpart.
  IntMapTools::forIn(counts, [&](lang::Int k) { keys.push_back(k); });
  IntMapTools::forEach(counts, [&](int v) { values.push_back(v); });
  EXPECT_THAT(keys, UnorderedElementsAre(1, 2));
  EXPECT_THAT(values, UnorderedElementsAre(10, 20));
}

TEST(Int64Tools, HalvesToDouble) {
  struct Case {
    std::int64_t value;
    double expected;
  };
  // The value is high * 2^32 plus the low half read as unsigned. For -1 that is -4294967296 +
  // 4294967295; adding the low half as signed would give -4294967297.
  const Case cases[] = {
      {0xFFFFFFFFLL, 4294967295.0},  // high 0, low -1
      {-1, -1.0},                    // high -1, low -1
      {0x100000000LL, 4294967296.0},
      {-4294967296LL, -4294967296.0},         // high -1, low 0
      {(1LL << 53) + 1, 9007199254740992.0},  // the nearest double
      {INT64_MIN, -9223372036854775808.0},
  };
  for (const auto& c : cases) EXPECT_EQ(Int64Tools::toFloat(c.value), c.expected) << c.value;
  // The two-argument form takes the high half first, then the low half as a signed 32-bit integer.
  EXPECT_EQ(Int64Tools::toFloat(0, -1), 4294967295.0);
}

}  // namespace
