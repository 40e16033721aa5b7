/*
 * Checks the ArrayTools helpers on plain vectors: searching, membership, mapping, building new
 * arrays, changing arrays in place and shuffling. Helpers that return a new array leave their
 * input as it was, while the in-place ones change the vector they are given. Several tests record
 * what a callback or a random generator was asked, because the number and order of those calls are
 * part of the checked behaviour.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/SampleEnums.hpp"
#include "vavuzav/common/random/Xorshift.hpp"
#include "vavuzav/common/tools/ArrayTools.hpp"

namespace {

using ::testing::ElementsAre;
using vavuzav::common::tools::ArrayTools;
using vztest::Shape;

// The result is the last index whose key is not above the value, so among equal keys the later one
// wins: 20 gives index 2, not 1. A value below the first key has no such index and gives None.
TEST(ArrayTools, BinarySearchFindsTheLastIndexAtOrBelow) {
  const std::vector<int> keys{10, 20, 20, 30};
  auto id = [](int k) { return k; };
  struct Case {
    double value;
    lang::Option<lang::Int> index;
  };
  const Case cases[] = {{20, lang::Some(2)}, {35, lang::Some(3)}, {30, lang::Some(3)}, {10, lang::Some(0)},
                        {15, lang::Some(0)}, {25, lang::Some(2)}, {5, lang::None},     {9.999, lang::None}};
  for (const auto& c : cases) EXPECT_EQ(ArrayTools::binarySearchIndex(keys, c.value, id), c.index) << c.value;
  EXPECT_TRUE(ArrayTools::binarySearchIndex(std::vector<int>{}, 1, id).isNone());

  struct Row {
    double at;
    std::string name;
  };
  const std::vector<Row> rows{{0, "a"}, {1.5, "b"}, {3, "c"}};
  std::vector<std::size_t> probed;
  auto key = [&](const Row& r) {
    // The index comes from the element's address, so the search must hand the callback a reference
    // into rows; a copy would give a meaningless offset.
    probed.push_back(static_cast<std::size_t>(&r - rows.data()));
    return r.at;
  };
  // For 2.0, key 1.5 at index 1 is low enough and moves the search up, then key 3 at index 2 is
  // too high, so index 1 is the answer.
  EXPECT_EQ(ArrayTools::binarySearch(rows, 2.0, key).get().name, "b");
  EXPECT_THAT(probed, ElementsAre(0, 1, 2));  // index 0, then the upper middles 1 and 2
}

TEST(ArrayTools, MembershipCountingAndSearching) {
  const std::vector<int> v{1, 2, 2, 3};
  auto even = [](int x) { return x % 2 == 0; };
  EXPECT_TRUE(ArrayTools::has(v, 3));
  // An empty list of candidates matches nothing, so the answer is false whatever the array holds.
  EXPECT_FALSE(ArrayTools::hasAny(v, std::vector<int>{}));
  EXPECT_TRUE(ArrayTools::hasAny(v, std::vector<int>{9, 2}));
  EXPECT_FALSE(ArrayTools::isUnique(v));
  EXPECT_TRUE(ArrayTools::isUnique(std::vector<int>{}));
  EXPECT_EQ(ArrayTools::count(v, even), 2);
  // Returns the first match itself, here the value 2, not its index or the number of matches.
  EXPECT_EQ(ArrayTools::find(v, even), lang::Some(2));
  EXPECT_TRUE(ArrayTools::find(v, [](int x) { return x > 5; }).isNone());
  EXPECT_EQ(ArrayTools::getFirst(v), lang::Some(1));
  EXPECT_EQ(ArrayTools::getLast(v), lang::Some(3));
  EXPECT_TRUE(ArrayTools::getLast(std::vector<int>{}).isNone());
  const std::vector<int> empty;
  // On an empty array every is true and exists is false, without the predicate deciding anything.
  EXPECT_TRUE(ArrayTools::every(empty, even));
  EXPECT_FALSE(ArrayTools::exists(empty, even));

  std::vector<int> visited;
  EXPECT_FALSE(ArrayTools::every(v, [&](int x) {
    visited.push_back(x);
    return x < 2;
  }));
  EXPECT_THAT(visited, ElementsAre(1, 2));  // stops at the first false
}

TEST(ArrayTools, StrictEqualityIsIdentityForObjectsEnumerationEqualityByValue) {
  auto a = std::make_shared<std::string>("x");
  auto b = std::make_shared<std::string>("x");
  const std::vector<std::shared_ptr<std::string>> objects{a, a};
  // Shared pointers are equal when they point to the same object, so b is not found although its
  // text equals that of a.
  EXPECT_FALSE(ArrayTools::has(objects, b));
  EXPECT_THAT(ArrayTools::unique(std::vector{a, b, a}), ElementsAre(a, b));
  const std::vector<Shape> shapes{Shape::Dot{}, Shape::Segment{1, "s"}};
  // Enum values are compared with their payload: the same case with "t" in place of "s" is a
  // different value and gives -1.
  EXPECT_EQ(ArrayTools::indexOfEnum(shapes, Shape(Shape::Segment{1, "s"})), 1);
  EXPECT_EQ(ArrayTools::indexOfEnum(shapes, Shape(Shape::Segment{1, "t"})), -1);
  EXPECT_TRUE(ArrayTools::hasEnum(shapes, Shape(Shape::Dot{})));
}

TEST(ArrayTools, Mapping) {
  const std::vector<std::string> v{"a", "b"};
  // The two indexed variants differ in argument order: mapi passes the index first, mapWithIndex
  // passes it last.
  EXPECT_THAT(ArrayTools::mapi(v, [](lang::Int i, const std::string& s) { return std::to_string(i) + s; }),
              ElementsAre("0a", "1b"));
  EXPECT_THAT(ArrayTools::mapWithIndex(v, [](const std::string& s, lang::Int i) { return s + std::to_string(i); }),
              ElementsAre("a0", "b1"));
  EXPECT_THAT(ArrayTools::map(v, [](const std::string& s) { return s.size(); }), ElementsAre(1u, 1u));
  const std::vector<std::vector<int>> grid{{1, 2}, {}, {3}};
  EXPECT_EQ(ArrayTools::map2d(grid, [](int x) { return x * 10; }), (std::vector<std::vector<int>>{{10, 20}, {}, {30}}));
  // The callback takes the element before the accumulator. From 0 the accumulator runs 1, 12, 123,
  // which also proves the left-to-right order.
  EXPECT_EQ(ArrayTools::fold(
                std::vector<int>{1, 2, 3}, [](int e, int acc) { return acc * 10 + e; }, 0),
            123);
  EXPECT_EQ(ArrayTools::fold(
                std::vector<int>{}, [](int e, int acc) { return acc + e; }, 7),
            7);
}

TEST(ArrayTools, NewArraysFromOld) {
  // One entry in the second array removes all equal elements of the first, so both 2s go.
  EXPECT_THAT(ArrayTools::subtract(std::vector<int>{1, 2, 2, 3}, std::vector<int>{2}), ElementsAre(1, 3));
  EXPECT_THAT(ArrayTools::unique(std::vector<int>{2, 1, 2, 3, 1}), ElementsAre(2, 1, 3));
  // The result has one entry for each occurrence after the first, so three 3s give two. It comes
  // out sorted: in the next line "a" precedes "b" although "b" repeats first.
  EXPECT_THAT(ArrayTools::getDuplicates(std::vector<int>{3, 1, 3, 2, 3}), ElementsAre(3, 3));
  EXPECT_THAT(ArrayTools::getDuplicates(std::vector<std::string>{"b", "a", "b", "a"}), ElementsAre("a", "b"));
  EXPECT_THAT(ArrayTools::reversed(std::vector<int>{1, 2, 3}), ElementsAre(3, 2, 1));
  const std::vector<std::pair<int, char>> pairs{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
  auto byFirst = [](const std::pair<int, char>& x, const std::pair<int, char>& y) { return x.first - y.first; };
  auto sorted = ArrayTools::sorted(pairs, byFirst);
  // The sort is stable: pairs with equal first members keep their input order, b before d and a
  // before c.
  EXPECT_EQ(sorted, (std::vector<std::pair<int, char>>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
  EXPECT_EQ(pairs.front().second, 'a');  // the input keeps its order
}

TEST(ArrayTools, InPlaceChanges) {
  std::vector<int> v{1, 2, 3, 4, 5};
  std::vector<int> asked;
  // The predicate is asked once for each element in the original order, even though elements are
  // dropped from the same vector.
  ArrayTools::destructiveFilter(v, [&](int x) {
    asked.push_back(x);
    return x % 2 == 0;
  });
  EXPECT_THAT(v, ElementsAre(2, 4));
  EXPECT_THAT(asked, ElementsAre(1, 2, 3, 4, 5));

  ArrayTools::removeAt(v, 0);
  // An index past the end or below zero is ignored, so these two calls leave the single 4 in
  // place.
  ArrayTools::removeAt(v, 5);
  ArrayTools::removeAt(v, -1);
  EXPECT_THAT(v, ElementsAre(4));
  ArrayTools::pushAll(v, std::vector<int>{7, 8});
  EXPECT_THAT(v, ElementsAre(4, 7, 8));
  ArrayTools::refresh(v, std::vector<int>{9});
  EXPECT_THAT(v, ElementsAre(9));
  ArrayTools::refresh(v, v);  // refreshing from itself keeps the elements
  EXPECT_THAT(v, ElementsAre(9));
  ArrayTools::clear(v);
  EXPECT_TRUE(ArrayTools::isEmpty(v));
}

TEST(ArrayTools, CallableErrorsPassThrough) {
  const std::vector<int> v{1, 2};
  EXPECT_THROW(ArrayTools::map(v, [](int) -> int { throw std::logic_error("x"); }), std::logic_error);
}

// Answers scripted draws and records the ranges asked for.
class ScriptedGenerator : public vavuzav::common::random::RandomNumberGenerator {
 public:
  explicit ScriptedGenerator(std::vector<lang::Int> answers) : answers_(std::move(answers)) {}
  // The float draws throw so that a shuffle using them instead of randomRange fails the test.
  double randomRangeFloat(double, double) override { throw std::logic_error("not drawn here"); }
  double randomFloat() override { throw std::logic_error("not drawn here"); }
  lang::Int randomRange(lang::Int min, lang::Int max) override {
    ranges.emplace_back(min, max);
    // The request is recorded first, so its position selects the answer. A draw beyond the script
    // makes at() throw, which exposes extra draws.
    return answers_.at(ranges.size() - 1);
  }
  std::vector<std::pair<lang::Int, lang::Int>> ranges;

 private:
  std::vector<lang::Int> answers_;
};

TEST(ArrayTools, ShuffleDrawsOncePerElementFromZeroToIndex) {
  // With no scripted answers a draw would throw, so this shows that arrays of zero or one element
  // are returned without touching the generator.
  ScriptedGenerator none({});
  EXPECT_THAT(ArrayTools::shuffle(std::vector<char>{'a'}, none), ElementsAre('a'));
  EXPECT_THAT(ArrayTools::shuffle(std::vector<char>{}, none), ElementsAre());
  EXPECT_TRUE(none.ranges.empty());

  ScriptedGenerator three({0, 0, 1});
  const std::vector<char> input{'a', 'b', 'c'};
  // i=0 swaps 0,0; i=1 swaps 1,0 (bac); i=2 swaps 2,1 (bca).
  EXPECT_THAT(ArrayTools::shuffle(input, three), ElementsAre('b', 'c', 'a'));
  // The upper bound is the element's own index and is included, and the first element is drawn for
  // too, although it can just stay where it is.
  EXPECT_THAT(three.ranges, ElementsAre(std::pair(0, 0), std::pair(0, 1), std::pair(0, 2)));
  EXPECT_THAT(input, ElementsAre('a', 'b', 'c'));
}

TEST(ArrayTools, ShuffleIsReproducibleFromTheGeneratorState) {
  std::vector<int> input(20);
  for (int i = 0; i < 20; ++i) input[static_cast<std::size_t>(i)] = i;
  vavuzav::common::random::Xorshift g1(77), g2(77);
  auto s1 = ArrayTools::shuffle(input, g1);
  auto s2 = ArrayTools::shuffle(input, g2);
  EXPECT_EQ(s1, s2);
  EXPECT_NE(s1, input);
  EXPECT_THAT(s1, ::testing::UnorderedElementsAreArray(input));
  // Equal next draws show that both shuffles left their generators in the same state. Code that
  // draws after a shuffle depends on this to stay reproducible.
  EXPECT_EQ(g1.randomUInt(), g2.randomUInt());
}

}  // namespace
