// The walks over an enumeration's parameters by run-time index: the held
// payload's parameters in declared order with boxes unwrapped, a blank
// payload filled in place, and an index past the end refused.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "lang/Box.hpp"
#include "lang/EnumParameters.hpp"
#include "lang/TextError.hpp"
#include "support/SampleEnums.hpp"

namespace enumParametersTest {

namespace {

using vztest::IndexedShape;
using vztest::Shape;

// Each constructor's parameters by type: a box hands over its value.
struct Describe {
  std::string* out;
  void operator()() const { *out = "none"; }
  void operator()(const double& length, const std::string& label) const { *out = std::to_string(length) + " " + label; }
  void operator()(const Shape& inner, const int& count) const {
    *out = std::to_string(inner.index()) + " x" + std::to_string(count);
  }
};

struct Fill {
  void operator()() const {}
  void operator()(double& length, std::string& label) const {
    length = 1.5;
    label = "x";
  }
  void operator()(Shape& inner, int& count) const {
    inner = Shape::Segment{2, "in"};
    count = 4;
  }
};

TEST(EnumParameters, HandsOverTheHeldPayloadsParametersUnboxed) {
  const std::pair<IndexedShape, std::string> cases[] = {
      {IndexedShape::Dot{}, "none"},
      {IndexedShape::Segment{2.5, "a"}, "2.500000 a"},
      {IndexedShape::Group{lang::Box<Shape>(Shape::Segment{1, "in"}), 3}, "1 x3"},
  };
  for (const auto& [shape, expected] : cases) {
    std::string seen;
    lang::withParameters(shape, Describe{&seen});
    EXPECT_EQ(seen, expected);
  }
}

TEST(EnumParameters, MakesABlankConstructorAndFillsItInPlace) {
  EXPECT_EQ(lang::makeBlankWith<IndexedShape>(0, Fill{}), IndexedShape(Shape::Dot{}));
  EXPECT_EQ(lang::makeBlankWith<IndexedShape>(1, Fill{}), IndexedShape(Shape::Segment{1.5, "x"}));
  EXPECT_EQ(lang::makeBlankWith<IndexedShape>(2, Fill{}),
            IndexedShape(Shape::Group{lang::Box<Shape>(Shape::Segment{2, "in"}), 4}));
  // What the fill leaves alone stays blank.
  EXPECT_EQ(lang::makeBlankWith<IndexedShape>(1, [](auto&...) {}), IndexedShape(Shape::Segment{0, ""}));
  try {
    lang::makeBlankWith<IndexedShape>(3, Fill{});
    ADD_FAILURE() << "an index past the end was accepted";
  } catch (const lang::TextError& e) {
    EXPECT_STREQ(e.what(), "no constructor 3 in vztest.Shape");
  }
}

}  // namespace

}  // namespace enumParametersTest
