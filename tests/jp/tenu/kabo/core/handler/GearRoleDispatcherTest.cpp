/*
 * Checks that a dispatcher holding one handler per enumeration type chooses the handler by the
 * type of the value it is given. Two local enumerations serve as keys: a plain enum class and one
 * whose first constructor carries an int. Both declare a type name and constructor names, so shown
 * values and error texts can be compared literally. The handlers write to locals of the test,
 * which are read after the calls.
 */
#include "jp/tenu/kabo/core/handler/GearRoleDispatcher.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "jp/tenu/util/TenuError.hpp"
#include "lang/TextError.hpp"
#include "support/Raised.hpp"

namespace {

enum class Weather { Sun, Rain };

namespace Move_ {
struct Step {
  int n;
  auto tie() const { return std::tie(n); }
  bool operator==(const Step&) const = default;
};
struct Stay {
  auto tie() const { return std::tie(); }
  bool operator==(const Stay&) const = default;
};
}  // namespace Move_
struct Move : lang::Enum<Move_::Step, Move_::Stay> {
  using Enum::Enum;
  using Step = Move_::Step;
  using Stay = Move_::Stay;
  static constexpr std::string_view kTypeName = "test.Move";
  static constexpr std::array<std::string_view, 2> kConstructors{"Step", "Stay"};
};

}  // namespace

// A specialisation has to stand in a namespace that encloses lang, so the unnamed namespace is
// closed before it and reopened afterwards.
template <>
struct lang::EnumInfo<Weather> {
  static constexpr std::string_view kTypeName = "test.Weather";
  static constexpr std::array<std::string_view, 2> kConstructors{"Sun", "Rain"};
};

namespace {

using jp::tenu::kabo::core::handler::GearRoleDispatcher;
using jp::tenu::util::TenuError;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(GearRoleDispatcher, SendsEachValueToTheHandlerOfItsEnumeration) {
  GearRoleDispatcher roles;
  std::string seen;
  roles.set<Weather>([&](const Weather& w) { seen += "w:" + lang::show(w) + ";"; });
  roles.set<Move>([&](const Move& m) { seen += "m:" + lang::show(m) + ";"; });
  // Executed in the opposite order to registration: the text starts with "m:", so the type decides
  // and not the position.
  roles.execute(Move(Move::Step{3}));
  roles.execute(Weather::Rain);
  EXPECT_TRUE(roles.executeIfContains(Weather::Sun));
  EXPECT_EQ(seen, "m:Step(3);w:Rain;w:Sun;");
}

TEST(GearRoleDispatcher, AnEnumerationWithoutHandler) {
  GearRoleDispatcher roles;
  int calls = 0;
  roles.set<Weather>([&](const Weather&) { ++calls; });
  // A missing handler is a plain false here, while execute raises code 1005 for the same
  // situation.
  EXPECT_FALSE(roles.executeIfContains(Move(Move::Stay{})));
  // Passed explicitly so that the error's position can be compared with a known value.
  lang::SourcePos callPos = lang::SourcePos::here();
  auto e = vztest::raised<TenuError>([&] { roles.execute(Move(Move::Step{2}), callPos); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 1005);
  EXPECT_THAT(e->message(), StartsWith("対応していないEnumが呼び出されました command=Step(2) roleMap={test.Weather=>[Handler "));
  EXPECT_THAT(e->message(), HasSubstr(" dispatcherPos=GearRoleDispatcherTest.cpp:"));
  EXPECT_EQ(e->pos(), callPos);
  EXPECT_EQ(calls, 0);
}

TEST(GearRoleDispatcher, ASecondHandlerForOneEnumerationIsRefused) {
  GearRoleDispatcher roles;
  int first = 0;
  roles.set<Weather>([&](const Weather&) { ++first; });
  auto e = vztest::raised<lang::TextError>([&] { roles.set<Weather>([](const Weather&) {}); });
  ASSERT_TRUE(e);
  EXPECT_THAT(e->text(), StartsWith("既に設定されている担当Enumです test.Weather, GearRoleDispatcherTest.cpp:"));
  // The refused set must leave the first handler in place and callable.
  roles.execute(Weather::Sun);
  EXPECT_EQ(first, 1);
}

}  // namespace
