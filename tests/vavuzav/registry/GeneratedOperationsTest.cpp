// The operations the generator defines out of line: equality and the text
// form of enumerations and records, and a large enumeration's copy, move and
// registry walks (constructors chosen by index, parameters reached through
// the box of a recursive one).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lang/Show.hpp"
#include "sample/action/Expr.hpp"
#include "sample/action/Invocation.hpp"
#include "sample/action/Opcode.hpp"
#include "sample/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using sample::action::Expr;
using sample::action::Invocation;
using sample::action::Opcode;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

Opcode repeat(int n, Opcode body) { return Opcode::Repeat{n, std::move(body)}; }
Invocation call(double arg) {
  Invocation i;  // a member of a recursive group: filled by field
  i.args = std::vector<Expr>{Expr::Num{arg}};
  i.callee = "f";
  return i;
}

TEST(GeneratedOperations, EqualityAndTextFormOfALargeEnumeration) {
  const std::vector<std::pair<Opcode, std::string>> cases = {
      {Opcode::Halt{}, "Halt"},
      {Opcode::Push{-3}, "Push(-3)"},
      {Opcode::Load{2, "x"}, "Load(2,x)"},
      {Opcode::JumpIf{7, true}, "JumpIf(7,true)"},
      {Opcode::Print{{"a", "b"}}, "Print([a,b])"},
      {Opcode::Call{"g", {1, 2}}, "Call(g,[1,2])"},
      {Opcode::Label{{4}}, "Label(4)"},
      {repeat(2, repeat(3, Opcode::Pop{})), "Repeat(2,Repeat(3,Pop))"},
      {Opcode::Nop{}, "Nop"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].second);
    EXPECT_EQ(lang::show(cases[i].first), cases[i].second);
    for (std::size_t j = 0; j < cases.size(); ++j) EXPECT_EQ(cases[i].first == cases[j].first, i == j);
  }
  // Same constructor, different parameters (also inside the box).
  EXPECT_FALSE(Opcode(Opcode::Load{2, "x"}) == Opcode(Opcode::Load{2, "y"}));
  EXPECT_FALSE(repeat(2, Opcode::Pop{}) == repeat(2, Opcode::Push{0}));
  // Records compare field by field, through enumerations they hold.
  EXPECT_EQ(call(1), call(1));
  EXPECT_FALSE(call(1) == call(2));
}

TEST(GeneratedOperations, CopiesAndMovesOfALargeEnumerationAreValues) {
  Opcode a = repeat(1, Opcode::Print{{"deep"}});
  Opcode b = a;
  b.getIf<Opcode::Repeat>()->p1->getIf<Opcode::Print>()->value.push_back("more");
  EXPECT_EQ(lang::show(a), "Repeat(1,Print([deep]))");
  EXPECT_EQ(lang::show(b), "Repeat(1,Print([deep,more]))");
  Opcode c = std::move(b);
  EXPECT_EQ(lang::show(c), "Repeat(1,Print([deep,more]))");
  a = c;
  EXPECT_EQ(a, c);
  a = Opcode::Halt{};
  EXPECT_TRUE(a.is<Opcode::Halt>());
  // Over the same constructor: the new payload replaces the old one, box and all.
  c = repeat(5, Opcode::Pop{});
  EXPECT_EQ(lang::show(c), "Repeat(5,Pop)");
  c = Opcode::Print{{"x"}};
  c = Opcode::Print{{"y", "z"}};
  EXPECT_EQ(c, Opcode(Opcode::Print{{"y", "z"}}));
  std::vector<Opcode> grown;
  for (int i = 0; i < 40; ++i) grown.push_back(Opcode::Push{i});  // moves on reallocation
  EXPECT_EQ(lang::show(grown.back()), "Push(39)");
}

TEST(GeneratedOperations, EveryConstructorOfALargeEnumerationRoundTrips) {
  SerializerSettings s;
  s.lookup = &sample::registry::registry();
  const auto& d = *sample::registry::registry().lookup("sample.action.Opcode");
  const std::vector<Opcode> values = {
      Opcode::Halt{},  Opcode::Push{5},      Opcode::Pop{},          Opcode::Load{1, "n"},
      Opcode::Store{2}, Opcode::Add{},        Opcode::Sub{},          Opcode::Mul{},
      Opcode::Div{},    Opcode::Jump{-1},     Opcode::JumpIf{3, false}, Opcode::Call{"g", {1, 2}},
      Opcode::Return{}, Opcode::Print{{"p"}}, Opcode::Label{{9}},      repeat(4, Opcode::Store{8}),
      Opcode::Nop{}};
  ASSERT_EQ(values.size(), Opcode::kConstructors.size());
  for (bool byIndex : {false, true}) {
    s.enumByIndex = byIndex;
    const TypedSerializer ser(s);
    for (const auto& v : values) {
      SCOPED_TRACE(lang::show(v));
      EXPECT_EQ(ser.fromJsonText<Opcode>(d, ser.toJsonText(d, v)), v);
      EXPECT_EQ(ser.fromMessagePack<Opcode>(d, ser.toMessagePack(d, v)), v);
    }
  }
  EXPECT_EQ(TypedSerializer(s).toJsonText(d, repeat(4, Opcode::Store{8})), "[15,4,[4,8]]");
}

}  // namespace
