/*
 * Checks the option type, the text form that lang::show gives to values, and the source positions
 * captured at a call. Shape, an enumeration whose constructors carry fields, and two plain enums
 * described through lang::EnumInfo serve as samples for printing and comparison. Probe and Site
 * produce positions from known functions, and splitFunctionName supplies the class and method
 * texts they are compared with. The tests share no mutable state of their own, though the position
 * tests also exercise a lookup kept per thread.
 */
#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <source_location>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "lang/Enum.hpp"
#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "lang/SourcePos.hpp"
#include "lang/TextError.hpp"

namespace sample {
namespace Shape_ {
// A constructor without fields: its tie is empty, and it prints as the bare name "Dot" with no
// parentheses.
struct Dot {
  auto tie() const { return std::tie(); }
  bool operator==(const Dot&) const = default;
};
struct Segment {
  double length;
  std::string label;
  // The order here is the order in print: Segment{2.5, "x"} gives "Segment(2.5,x)".
  auto tie() const { return std::tie(length, label); }
  bool operator==(const Segment&) const = default;
};
}  // namespace Shape_
struct Shape : lang::Enum<Shape_::Dot, Shape_::Segment> {
  using Enum::Enum;
  using Dot = Shape_::Dot;
  using Segment = Shape_::Segment;
  static constexpr std::string_view kTypeName = "sample.Shape";
  // Must follow the order of the Enum alternatives: Segment has index 1 and takes its name from
  // entry 1.
  static constexpr std::array<std::string_view, 2> kConstructors{"Dot", "Segment"};
};
enum class Colour { Red, Blue };
// Declared without constructors: its default value names none.
enum class Nothing {};
}  // namespace sample

// A plain enum cannot hold static members, so its names are supplied by specialising this
// template.
template <>
struct lang::EnumInfo<sample::Colour> {
  static constexpr std::string_view kTypeName = "sample.Colour";
  // Positions match the enumerator values: Blue is 1 and prints entry 1, while a value of 2 lies
  // past the end and prints "?".
  static constexpr std::array<std::string_view, 2> kConstructors{"Red", "Blue"};
};
template <>
struct lang::EnumInfo<sample::Nothing> {
  static constexpr std::string_view kTypeName = "sample.Nothing";
  static constexpr std::array<std::string_view, 0> kConstructors{};
};

namespace {

TEST(Option, NoneThrowsNoValue) {
  lang::Option<int> none;
  EXPECT_TRUE(none.isNone());
  try {
    (void)none.get();
    // Reached only if get() returned instead of throwing; an exception of another type would
    // escape the handler and also fail the test.
    FAIL();
  } catch (const lang::TextError& e) {
    EXPECT_STREQ(e.what(), "No Value");
  }
  auto some = lang::Some(4);
  EXPECT_EQ(some.get(), 4);
  EXPECT_EQ(some.map([](int x) { return x * 2; }).get(), 8);
  // Some is the first constructor and None the second, hence 0 and 1.
  EXPECT_EQ(some.index(), 0u);
  EXPECT_EQ(none.index(), 1u);
}

TEST(Show, TextFormsOfValues) {
  using sample::Shape;
  EXPECT_EQ(lang::show(true), "true");
  EXPECT_EQ(lang::show(17.8), "17.8");
  EXPECT_EQ(lang::show(6), "6");
  EXPECT_EQ(lang::show(std::string("abc")), "abc");
  EXPECT_EQ(lang::show(Shape(Shape::Dot{})), "Dot");
  EXPECT_EQ(lang::show(Shape(Shape::Segment{2.5, "x"})), "Segment(2.5,x)");
  EXPECT_EQ(lang::show(std::vector<int>{1, 2}), "[1,2]");
  EXPECT_EQ(lang::show(std::list<int>{3, 4}), "[3,4]");
  // An option is an enumeration of two constructors and prints as one, also
  // nested; a nullable value other than an option prints as "null".
  EXPECT_EQ(lang::show(lang::Option<int>()), "None");
  EXPECT_EQ(lang::show(lang::Some(7)), "Some(7)");
  EXPECT_EQ(lang::show(lang::Some(lang::Some(std::string("a")))), "Some(Some(a))");
  EXPECT_EQ(lang::show(std::vector<lang::Option<int>>{lang::Some(1), lang::None}), "[Some(1),None]");
  EXPECT_EQ(lang::show(lang::None), "None");
  EXPECT_EQ(lang::show(std::optional<int>()), "null");
  EXPECT_EQ(lang::show(sample::Colour::Blue), "Blue");
  // An enum class has a fixed underlying type, so 2 is a legal value even though no enumerator
  // names it.
  EXPECT_EQ(lang::show(static_cast<sample::Colour>(2)), "?");
  EXPECT_EQ(lang::show(sample::Nothing{}), "?");
  EXPECT_EQ(Shape(Shape::Segment{1, "a"}), Shape(Shape::Segment{1, "a"}));
  EXPECT_FALSE(Shape(Shape::Segment{1, "a"}) == Shape(Shape::Segment{1, "b"}));
  EXPECT_EQ(Shape(Shape::Segment{1, "a"}).index(), 1u);
}

struct Probe {
  lang::SourcePos where(lang::SourcePos pos = lang::SourcePos::here()) { return pos; }
  // The call to here() stands in this body, so the position names this method and not the caller.
  lang::SourcePos inside() { return lang::SourcePos::here(); }
};

TEST(SourcePos, NamesFileLineClassAndMethod) {
  auto p = Probe().inside();
  EXPECT_EQ(p.fileName, "ValuesTest.cpp");
  // Only the sign is checked, so edits that move the line leave the test valid.
  EXPECT_GT(p.lineNumber, 0);
  EXPECT_EQ(p.methodName, "inside");
  // Compilers spell the enclosing unnamed namespace differently, so only the class name is looked
  // for.
  EXPECT_NE(p.className.find("Probe"), std::string::npos);
  std::string cls, method;
  // The return type and the parameter list must both be dropped, although the parameters contain
  // "::" too.
  lang::splitFunctionName("void jp::tenu::gear::Gear::dispose(int, std::vector<int>)", cls, method);
  EXPECT_EQ(cls, "jp.tenu.gear.Gear");
  EXPECT_EQ(method, "dispose");
  // cls still holds the previous result here, so a function without a class must clear it.
  lang::splitFunctionName("int main()", cls, method);
  EXPECT_EQ(cls, "");
  EXPECT_EQ(method, "main");
}

// One call site per N: each has its own function name.
template <int N>
struct Site {
  // Returns the raw location beside the position made from it, so the test can work out the
  // expected texts separately.
  static std::pair<lang::SourcePos, std::source_location> at() {
    const auto loc = std::source_location::current();
    return {lang::SourcePos::from(loc), loc};
  }
};

template <int... N>
std::vector<std::pair<lang::SourcePos, std::source_location>> everySite(std::integer_sequence<int, N...>) {
  // A braced list is evaluated left to right, so element i comes from Site<i>.
  return {Site<N>::at()...};
}

// A position only views its texts: they must outlive the thread that made
// it, and sites that meet in the per-thread lookup must not be taken for
// one another.
TEST(SourcePos, TextsOutliveTheirThreadAndSitesStayApart) {
  lang::SourcePos fromThread;
  // join() ends the thread before fromThread is read, so texts held in that thread's own storage
  // would already be gone.
  std::thread([&] { fromThread = Probe().inside(); }).join();
  const auto here = Probe().inside();
  EXPECT_EQ(fromThread.fileName, "ValuesTest.cpp");
  EXPECT_EQ(fromThread.methodName, "inside");
  EXPECT_EQ(fromThread.className, here.className);
  // Both positions come from the one here() call inside Probe, so even the line numbers agree.
  EXPECT_EQ(fromThread.toString(), here.toString());

  // More sites than the lookup holds, twice over: the second pass finds
  // them made and must give the same texts.
  const auto first = everySite(std::make_integer_sequence<int, 700>{});
  const auto second = everySite(std::make_integer_sequence<int, 700>{});
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    std::string cls, method;
    lang::splitFunctionName(first[i].second.function_name(), cls, method);
    EXPECT_EQ(first[i].first.className, cls) << i;
    EXPECT_EQ(first[i].first.methodName, method) << i;
    EXPECT_EQ(first[i].first.fileName, "ValuesTest.cpp") << i;
    EXPECT_EQ(second[i].first, first[i].first) << i;
    // Compares addresses, not characters: the second pass must hand out the very text stored by
    // the first, not an equal copy.
    EXPECT_EQ(second[i].first.className.data(), first[i].first.className.data()) << i;
  }
  EXPECT_EQ((lang::SourcePos{"Top.cpp", 42, "vavuzav.context.Top", "prepare"}).toString(),
            "Top.cpp:42 vavuzav.context.Top.prepare");
}

}  // namespace
