/*
 * Checks the unordered set family: which concrete set the factory builds for an element type, and
 * what each kind treats as a duplicate. The static helpers on Set read and fill these sets from
 * outside, and the tests use them to compare contents.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/SampleEnums.hpp"
#include "vavuzav/common/ds/Set.hpp"

namespace {

using namespace vavuzav::common::ds;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using vztest::Colour;
using vztest::Shape;

TEST(Set, CreatePicksTheKindOfTheElementType) {
  // dynamic_cast gives nullptr for a wrong type, so each line proves the concrete class built.
  EXPECT_NE(dynamic_cast<StringSet*>(Set::create<std::string>().get()), nullptr);
  EXPECT_NE(dynamic_cast<IntSet*>(Set::create<lang::Int>().get()), nullptr);
  EXPECT_NE(dynamic_cast<EnumValueSet<Shape>*>(Set::create<Shape>().get()), nullptr);
  EXPECT_NE(dynamic_cast<EnumValueSet<Colour>*>(Set::create<Colour>().get()), nullptr);
  EXPECT_NE(dynamic_cast<ObjectSet<int>*>(Set::create<std::shared_ptr<int>>().get()), nullptr);
}

TEST(Set, FromArrayReplacesTheContents) {
  StringSet s;
  s.add("x");
  // The earlier "x" is dropped and the second "a" adds nothing, leaving two elements.
  Set::fromArray(s, {std::string("a"), std::string("b"), std::string("a")});
  EXPECT_THAT(Set::toArray(s), UnorderedElementsAre("a", "b"));
  EXPECT_EQ(Set::count(s), 2u);
  s.remove("a");
  s.remove("nothing");
  EXPECT_THAT(Set::toArray(s), ElementsAre("b"));
  s.clear();
  EXPECT_TRUE(s.isEmpty());
}

TEST(Set, EnumValueSetHoldsEqualValuesOnceInConstructorThenParameterOrder) {
  EnumValueSet<Shape> s;
  // Added out of order on purpose. Dot sorts before Segment, and Segment before Group. Within
  // Segment the first parameter decides, so (1, "z") precedes (2, "b"); within Group the nested
  // Shape is compared the same way, so the one holding Dot comes first.
  s.add(Shape::Group{Shape(Shape::Segment{2, "z"}), 1});
  s.add(Shape::Segment{2, "b"});
  s.add(Shape::Segment{1, "z"});
  s.add(Shape::Dot{});
  s.add(Shape::Segment{2, "b"});
  s.add(Shape::Group{Shape(Shape::Segment{2, "z"}), 1});
  s.add(Shape::Group{Shape(Shape::Dot{}), 1});
  EXPECT_THAT(Set::toArray(s), ElementsAre(Shape(Shape::Dot{}), Shape(Shape::Segment{1, "z"}),
                                           Shape(Shape::Segment{2, "b"}), Shape(Shape::Group{Shape(Shape::Dot{}), 1}),
                                           Shape(Shape::Group{Shape(Shape::Segment{2, "z"}), 1})));
  EXPECT_TRUE(s.contains(Shape::Segment{2, "b"}));
  EXPECT_FALSE(s.contains(Shape::Segment{2, "c"}));
}

TEST(Set, ObjectSetHoldsEqualDistinctObjectsApart) {
  ObjectSet<std::string> s;
  // Same text, two objects: removing a must leave b in the set.
  auto a = std::make_shared<std::string>("same");
  auto b = std::make_shared<std::string>("same");
  s.add(a);
  s.add(b);
  s.add(a);
  EXPECT_EQ(Set::count(s), 2u);
  s.remove(a);
  EXPECT_FALSE(s.contains(a));
  EXPECT_TRUE(s.contains(b));
}

}  // namespace
