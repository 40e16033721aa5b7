/*
 * Checks a set that lists its elements in the order they were first added, through additions,
 * removals and replacement of the whole contents. It also shows what counts as the same element:
 * equal values for strings and enumerations, the same object for shared pointers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/SampleEnums.hpp"
#include "vavuzav/common/ds/OrderedSet.hpp"

namespace {

using ::testing::ElementsAre;
using vavuzav::common::ds::OrderedSet;
using vavuzav::common::ds::StringSet;
using vztest::Shape;

TEST(OrderedSet, KeepsFirstInsertionOrder) {
  OrderedSet<std::string> s;
  EXPECT_THAT(s.fromArray({"b", "a", "b"}).toArray(), ElementsAre("b", "a"));
  // fromArray replaces the contents, so "b" and "a" are gone.
  s.fromArray({"c"});
  EXPECT_THAT(s.toArray(), ElementsAre("c"));
  s.addAll({"x", "c", "y"});
  s.addOption(lang::Some(std::string("z")));
  s.addOption(lang::None);
  EXPECT_THAT(s.toArray(), ElementsAre("c", "x", "y", "z"));
  // Taken before "x" is removed, so the walk at the end still yields it.
  auto it = s.iterator();
  s.remove("x");
  s.remove("missing");
  EXPECT_THAT(s.toArray(), ElementsAre("c", "y", "z"));
  EXPECT_EQ(s.length(), 3);
  EXPECT_FALSE(s.contains("x"));
  std::vector<std::string> walked(it.begin(), it.end());
  EXPECT_THAT(walked, ElementsAre("c", "x", "y", "z"));  // a copy taken before the removal
}

TEST(OrderedSet, RefusesANonEmptySet) {
  auto full = std::make_shared<StringSet>();
  full->add("a");
  try {
    // The passed set already holds "a", so construction raises the same error as an OrderedMap
    // given a filled store.
    OrderedSet<std::string> s(full);
    FAIL() << "no error";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8600);
    EXPECT_EQ(e.messageText(), "OrderedMap在初始化时必须为空。");
  }
}

TEST(OrderedSet, EnumerationElementsByValueObjectsByIdentity) {
  OrderedSet<Shape> shapes;
  shapes.addAll(std::vector<Shape>{Shape::Segment{1, "a"}, Shape::Dot{}, Shape::Segment{1, "a"}});
  EXPECT_EQ(shapes.length(), 2);
  shapes.remove(Shape::Segment{1, "a"});
  EXPECT_THAT(shapes.toArray(), ElementsAre(Shape(Shape::Dot{})));
  EXPECT_TRUE(shapes.contains(Shape::Dot{}));

  auto a = std::make_shared<int>(1);
  auto b = std::make_shared<int>(1);
  OrderedSet<std::shared_ptr<int>> objects;
  // The repeated a adds nothing, while b stays a separate element although both point to 1.
  objects.addAll(std::vector{a, b, a});
  EXPECT_THAT(objects.toArray(), ElementsAre(a, b));
  objects.remove(a);
  EXPECT_THAT(objects.toArray(), ElementsAre(b));
}

}  // namespace
