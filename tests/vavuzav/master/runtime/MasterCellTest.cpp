/*
 * Checks the text encoding of single master cells in both directions: typed values are written to
 * an expected cell and parsed back, and malformed cells must raise a ClientError with code 7053.
 * Lists use brackets, constructor arguments and map entries use parentheses, and text inside them
 * is quoted where it would otherwise be ambiguous. The sample enumeration is read through two
 * implementations, which have to agree on values, cells and failures.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/SampleEnums.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/MasterCell.hpp"

namespace {

using namespace vavuzav::master::runtime;
using vztest::Colour;
using vztest::IndexedShape;
using vztest::Shape;

TEST(MasterCell, TypedValuesRoundTrip) {
  // The nested shape is boxed because a type cannot contain itself by value. Its text holds a
  // comma, so it has to be quoted, or the inner Segment would seem to have three arguments.
  Shape group = Shape::Group{lang::Box<Shape>(Shape::Segment{2.5, "a,b"}), 3};
  EXPECT_EQ(writeCell(group), "Group(Segment(2.5,'a,b'),3)");
  EXPECT_EQ(parseCell<Shape>("Group(Segment(2.5,'a,b'),3)"), group);
  EXPECT_EQ(parseCell<Shape>("Dot"), Shape(Shape::Dot{}));

  // A quote within quoted text is doubled, and empty text is written as '' so that the argument
  // stays visible.
  std::vector<Shape> shapes{Shape::Dot{}, Shape::Segment{-1e-7, "it's"}, Shape::Segment{0, ""}};
  EXPECT_EQ(writeCell(shapes), "[Dot,Segment(-1e-7,'it''s'),Segment(0,'')]");
  EXPECT_EQ(parseCell<std::vector<Shape>>(writeCell(shapes)), shapes);

  // An absent element is written as nothing between its commas, so "[1,,-3]" has three elements.
  std::vector<lang::Option<lang::Int>> slots{lang::Some(1), lang::None, lang::Some(-3)};
  EXPECT_EQ(writeCell(slots), "[1,,-3]");
  EXPECT_EQ(parseCell<std::vector<lang::Option<lang::Int>>>("[1,,-3]"), slots);
  // Present but empty text is '' and absent text is nothing, which keeps the two apart: "['',]" is
  // Some("") followed by None.
  std::vector<lang::Option<std::string>> texts{lang::Some(std::string()), lang::None};
  EXPECT_EQ(writeCell(texts), "['',]");
  EXPECT_EQ(parseCell<std::vector<lang::Option<std::string>>>("['',]"), texts);
  // One absent element is not the empty list; nested lists too.
  using Slots = std::vector<lang::Option<std::string>>;
  // By the rule for absent elements a single None would come out as "[]", the same as the empty
  // list. The lone ")" marks this one case.
  const Slots one{lang::None};
  EXPECT_EQ(writeCell(one), "[)]");
  EXPECT_EQ(parseCell<Slots>("[)]"), one);
  EXPECT_EQ(parseCell<Slots>("[]"), Slots{});
  EXPECT_EQ(writeCell(Slots{}), "[]");
  // Element by element: one None gives "[)]", no elements "[]", two Nones "[,]", and the text ")"
  // gives "[')']", quoted so that it is not read as the marker.
  const std::vector<Slots> nestedSlots{one, {}, {lang::None, lang::None}, {lang::Some(std::string(")"))}};
  EXPECT_EQ(writeCell(nestedSlots), "[[)],[],[,],[')']]");
  EXPECT_EQ(parseCell<std::vector<Slots>>(writeCell(nestedSlots)), nestedSlots);

  EXPECT_EQ(parseCell<lang::Option<lang::Int>>(""), lang::Option<lang::Int>());
  EXPECT_EQ(parseCell<lang::Option<lang::Int>>("12"), lang::Some(12));
  EXPECT_EQ(parseCell<std::vector<Colour>>("[Blue,Red]"), (std::vector<Colour>{Colour::Blue, Colour::Red}));
  EXPECT_EQ(parseCell<std::vector<std::vector<lang::Int>>>("[[],[1,2]]"),
            (std::vector<std::vector<lang::Int>>{{}, {1, 2}}));
  std::map<std::string, std::string> named{{"label", "a b,c"}, {"speed", "2"}};
  // Entries are written in the map's key order, while the parse below accepts them in another
  // order.
  EXPECT_EQ(writeCell(named), "[(label,'a b,c'),(speed,2)]");
  using Named = std::map<std::string, std::string>;
  EXPECT_EQ(parseCell<Named>("[(speed,2),(label,'a b,c')]"), named);
  EXPECT_EQ(parseCell<Named>("[]"), Named{});
  // A text cell is the cell as it stands, whatever it holds.
  EXPECT_EQ(parseCell<std::string>("a,(b)'c'"), "a,(b)'c'");
  EXPECT_EQ(parseCell<double>("-12.5E+3"), -12500.0);
  EXPECT_EQ(parseCell<bool>("false"), false);
}

// An enumeration with the walks by index of a large generated one reads and
// writes its cells through one table of parameter codecs: the same values,
// the same cells and the same failures as the walk compiled per constructor.
TEST(MasterCell, IndexedPayloadsReadAndWriteAsThePerConstructorWalk) {
  // These cells are in the exact form the writer produces, since each must come back unchanged. A
  // cell such as "Segment(2.50,a)" would not belong here.
  for (const char* cell : {"Dot", "Segment(2.5,'a,b')", "Segment(0,'')", "Group(Group(Dot,1),3)"}) {
    const IndexedShape read = parseCell<IndexedShape>(cell);
    EXPECT_TRUE(read == parseCell<Shape>(cell)) << cell;
    EXPECT_EQ(writeCell(read), cell);
  }
  for (const char* cell : {"Square", "Segment", "Segment(1)", "Segment(1,a,b)", "Dot(1)", "Dot()", "Group(Dot)"}) {
    try {
      parseCell<IndexedShape>(cell);
      ADD_FAILURE() << cell;
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), 7053) << cell;
    }
  }
}

TEST(MasterCell, CellsThatBreakTheEncodingRaise7053) {
  // Returns the error's code, or 0 if the parse succeeds, so a wrongly accepted cell shows up as 0
  // against 7053. Exceptions of other types are not caught and fail the test.
  auto bad = [](auto parse, const char* cell) {
    try {
      parse(cell);
    } catch (const vavuzav::error::ClientError& e) {
      return e.code();
    }
    return 0;
  };
  auto asInt = [](const char* c) { return parseCell<lang::Int>(c); };
  auto asReal = [](const char* c) { return parseCell<double>(c); };
  auto asBool = [](const char* c) { return parseCell<bool>(c); };
  auto asShape = [](const char* c) { return parseCell<Shape>(c); };
  auto asList = [](const char* c) { return parseCell<std::vector<std::string>>(c); };
  // Integers have one spelling: no leading zero, plus sign, fraction or space. 2147483648 is one
  // above the largest signed 32-bit value.
  for (const char* c : {"", "01", "+1", "1.0", "2147483648", " 1"}) EXPECT_EQ(bad(asInt, c), 7053) << c;
  // A real needs digits on both sides of its point and after its exponent sign. "1e999" is well
  // formed but exceeds the range of a double, and is refused as well.
  for (const char* c : {"", ".5", "1.", "1e", "NaN", "Infinity", "0x10", "1e999"}) EXPECT_EQ(bad(asReal, c), 7053) << c;
  for (const char* c : {"", "True", "1"}) EXPECT_EQ(bad(asBool, c), 7053) << c;
  for (const char* c : {"Square", "Segment", "Segment(1)", "Segment(1,a,b)", "Dot(1)", "Group(Dot)", "Dot x"})
    EXPECT_EQ(bad(asShape, c), 7053) << c;
  auto asNamed = [](const char* c) { return parseCell<std::map<std::string, std::string>>(c); };
  // In order: a repeated key, an entry without a value, an entry without parentheses, a list that
  // is not closed and a list without brackets.
  for (const char* c : {"[(a,1),(a,2)]", "[(a)]", "[a]", "[(a,1)", "(a,1)"}) EXPECT_EQ(bad(asNamed, c), 7053) << c;
  // Elements here are plain text, which cannot be absent: "[a,]" fails because an empty second
  // element must be written ''. For the same reason the marker "[)]" is refused.
  for (const char* c : {"[a", "a]", "[a,]", "['a]", "[a(b]", "[a]x", "[)]", "[)", "[),]", "[a)]"})
    EXPECT_EQ(bad(asList, c), 7053) << c;
  auto asSlots = [](const char* c) { return parseCell<std::vector<lang::Option<lang::Int>>>(c); };
  // Even for optional elements the marker counts only as the whole content of a list; next to a
  // comma, a value or a second ")" it is an error.
  for (const char* c : {"[)", "[),]", "[)1]", "[1)]", "[))]"}) EXPECT_EQ(bad(asSlots, c), 7053) << c;
}

}  // namespace
