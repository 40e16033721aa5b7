// Program files: each command by its constructor name reads into its
// index, a command short of a parameter fails and extra elements are
// dropped; the reader's failures and what it accepts (nulls, SLvValue
// members, the nesting limit); the indexes that forms by index depend on.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/battle/action/dsl/ActionDslCommand.hpp"
#include "vavuzav/battle/action/dsl/ActionDslExpression.hpp"
#include "vavuzav/battle/action/dsl/const/AdditionalConditionKind.hpp"
#include "vavuzav/battle/action/dsl/const/AttackHitEffect.hpp"
#include "vavuzav/battle/action/dsl/const/DeletionalConditionKind.hpp"
#include "vavuzav/battle/action/dsl/const/Easing.hpp"
#include "vavuzav/online/serialize/CommandUnserializer.hpp"
#include "vavuzav/registry/SerialError.hpp"

namespace {

namespace dsl = vavuzav::battle::action::dsl;
namespace kinds = vavuzav::battle::action::dsl::const_;
using Expression = dsl::ActionDslExpression;
using vavuzav::online::serialize::CommandUnserializer;

// Built once on first use and shared by the tests as a constant, so each test must get its result
// from the text it passes in, not from reader state.
const CommandUnserializer& reader() {
  static const CommandUnserializer r = CommandUnserializer::forType(dsl::ActionDsl::kTypeName, false);
  return r;
}

// Wraps the text of one expression in a complete program with the fixed leading values 3, true and
// false. For example, ["Block",[]] becomes ["ActionDsl",3,true,false,["Block",[]]]. Nothing is
// checked here, so broken text passes through to the reader.
std::string program(const std::string& root) { return R"(["ActionDsl",3,true,false,)" + root + "]"; }
dsl::ActionDsl read(const std::string& root) { return reader().unserialize<dsl::ActionDsl>(program(root)); }

// The reason of the read error of a whole file text; "no failure" when it reads.
std::string failureOf(const std::string& file) {
  // Only SerialError is turned into text; an exception of another type escapes and fails the
  // calling test. The result of a successful read is discarded.
  try {
    reader().unserialize<dsl::ActionDsl>(file);
  } catch (const vavuzav::registry::SerialError& e) {
    return e.reason();
  }
  return "no failure";
}

// The reference points into the given program, so the program must outlive it. Calling this on a
// temporary works only within the same full expression.
const Expression& rootOf(const dsl::ActionDsl& p) { return p.as<dsl::ActionDsl::ActionDsl_>().root; }

// One row of the command table. The parameters are pieces of JSON text, not values, so a text
// parameter carries its own quotes.
struct CommandCase {
  std::size_t index;
  const char* name;
  std::vector<std::string> params;  // one valid value of each parameter, in order
};

// Every command with a value for each of its parameters, in index order.
const std::vector<CommandCase>& commands() {
  // Several tests rely on the shape of this table: row 0 comes first, each index equals the row's
  // position, and each row has at least one parameter so that one can be taken away. A new command
  // needs a row here and a higher count in the test that reads them all.
  static const std::vector<CommandCase> cases = {
      {0, "Trace", {"\"s\""}},
      {1, "RemoveEvent", {"\"s\""}},
      {2, "FindAllSubjects", {"7", "2", "[1,2]", "[\"CreateImaginaryTarget\",2]", "[\"Block\",[]]"}},
      {3, "FindNearSubjects", {"7", "3", "2", "[\"CreateImaginaryTarget\",2]", "7", "[\"Block\",[]]"}},
      {4, "ShakeCamera", {"1"}},
      {5, "AddSkillPoint", {"7", "{\"min\":1,\"max\":5}"}},
      {6, "SubtractSkillPoint", {"7", "{\"min\":1,\"max\":5}"}},
      {7, "AddFeverPoint", {"{\"min\":1,\"max\":5}"}},
      {8, "SubtractFeverPoint", {"{\"min\":1,\"max\":5}"}},
      {9,
       "ShowEffect",
       {"\"s\"", "[\"ResolveByElement\",\"battle/e\",255]", "7", "[\"NonPixelArt\"]",
        "[\"SpecifyEffectLifetimeDirectly\",60]", "[\"GH\",4]", "3", "3", "0.5", "true", "true", "[\"Some\",1.5]"}},
      {10, "HideEffect", {"\"s\""}},
      {11, "MoveBall", {"7", "[\"GH\",4]", "0.5", "3", "0.5", "[\"KeepGoing\"]", "true"}},
      {12, "StopBall", {"7", "3", "[\"KeepGoing\"]", "[\"GH\",4]", "0.5"}},
      {13,
       "CreateNormalAttack",
       {"7", "4", "[1,2]", "[[\"DCAll\",1],[\"DCPoison\"]]", "3", "{\"min\":1,\"max\":5}", "{\"min\":1,\"max\":5}",
        "true", "true", "true", "true", "{\"min\":1,\"max\":5}", "{\"min\":1,\"max\":5}",
        "[\"SpecifyHitEffectDirectly\",[\"ResolveByElement\",\"battle/e\",255],true]"}},
      {14, "CreateRatioAttack", {"7", "1", "{\"min\":1,\"max\":5}"}},
      {15,
       "CreateFixedAttack",
       {"7", "{\"min\":1,\"max\":5}", "[\"Specific\",[\"ResolveByElement\",\"battle/e\",255],false]"}},
      {16,
       "CreateNormalHeal",
       {"7", "{\"min\":1,\"max\":5}", "[1,2]", "{\"min\":1,\"max\":5}", "[\"GenericHealHitEffect\"]"}},
      {17,
       "CreateRatioHeal",
       {"7", "1", "{\"min\":1,\"max\":5}", "[1,2]", "{\"min\":1,\"max\":5}", "[\"GenericHealHitEffect\"]"}},
      {18,
       "CreateCondition",
       {"7", "[[\"ACStun\",{\"min\":1,\"max\":2},{\"min\":0,\"max\":0},30]]", "{\"min\":1,\"max\":5}",
        "[\"GenericConditionHitEffect\"]", "true", "true"}},
      {19, "DeleteCondition", {"7", "[\"DCSpeedup\"]", "3"}},
      {20,
       "CreateHitArea",
       {"\"s\"",
        "7",
        "[\"GH\",4]",
        "3",
        "3",
        "0.5",
        "true",
        "true",
        "[\"Arc\",3,45]",
        "[\"Right\"]",
        "[\"Bottom\"]",
        "[\"WShaped\",1,2.5,3,true]",
        "[\"RemainingFramesOfCurrentStateGroup\"]",
        "[\"SpecifyMinHitIntervalDirectly\",0.25]",
        "[\"None\"]",
        "true",
        "true",
        "7",
        "[\"Block\",[]]",
        "7",
        "7",
        "[\"Block\",[]]"}},
      {21, "MoveHitArea", {"7", "[\"GH\",4]", "0.5", "0.5", "[\"Some\",12,[\"BackOut\"]]"}},
      {22, "RotateHitArea", {"7", "0.5", "[\"Some\",12,[\"BackOut\"]]"}},
      {23,
       "CreateReferencePoint",
       {"7", "[\"GH\",4]", "3", "3", "0.5", "true", "true", "[\"WShaped\",1,2.5,3,true]", "3", "7", "[\"Block\",[]]"}},
      {24, "CreateReferencePointAtSpecifiedPosition", {"7", "7", "3", "7", "[\"Block\",[]]"}},
      {25,
       "CreateShockWaveAttack",
       {"\"s\"", "7", "[\"GH\",4]", "3", "3", "0.5", "[\"Arc\",30]", "[\"ResolveByElement\",\"battle/e\",255]",
        "[\"NonPixelArt\"]", "4", "7", "7", "[\"Block\",[]]"}},
      {26,
       "CreateBombMultiball",
       {"3", "\"battle/bomb\"",
        "[\"E2\",[\"ResolveByElement\",\"battle/e\",255],[\"ResolveByElement\",\"battle/"
        "e\",255],[\"ResolveByElement\",\"battle/e\",255]]",
        "[\"ResolveByElement\",\"battle/e\",255]", "[\"ResolveByElement\",\"battle/e\",255]", "\"p/named\""}},
      {27,
       "CreateSummonsMultiball",
       {"3", "3", "{\"min\":1,\"max\":5}",
        "[\"E2\",[\"ResolveByElement\",\"battle/e\",255],[\"ResolveByElement\",\"battle/"
        "e\",255],[\"ResolveByElement\",\"battle/e\",255]]",
        "[\"ResolveByElement\",\"battle/e\",255]", "[\"ResolveByElement\",\"battle/e\",255]"}},
      {28, "DecreaseCoffinCount", {"7", "3", "[\"Generic\"]"}},
      {29, "Revive", {"7", "[\"Generic\"]"}},
      {30, "HideCharacter", {"7", "3"}},
      {31, "CreateWindAttack", {"2", "0.5", "3"}},
      {32, "CreateGravitationalField", {"7", "0.5", "3", "3", "3", "3", "3", "[\"Right\"]", "[\"Bottom\"]", "true"}},
      {33, "CreateTornado", {"7", "3", "3", "0.5", "3", "3", "\"p/named\"", "true"}},
      {34, "CreateTargetAttack", {"7", "3", "3", "[\"StateGroupChangedAndWait\",10]", "\"p/named\""}},
      {35,
       "SpawnFunnel",
       {"[\"Zako\",\"z1\"]", "3", "[\"Specific\",3,10,20]",
        "[[\"ACStun\",{\"min\":1,\"max\":2},{\"min\":0,\"max\":0},30]]"}},
      {36, "CreateShield", {"0.5", "3", "3", "[\"Specify\",90]", "[\"Smart\",1.5,2]"}},
      {37, "ConditionalsHealthPointRatio", {"0.5", "[\"Block\",[]]", "[\"Block\",[]]"}},
      {38, "ConditionalsFeverMode", {"[\"Block\",[]]", "[\"Block\",[]]"}},
      {39,
       "CreateBarrier",
       {"7", "{\"min\":1,\"max\":5}", "[\"SpecifyBarrierEffectDirectly\",[\"ResolveByElement\",\"battle/e\",255]]"}},
      {40, "ConditionalsCombo", {"0.5", "[\"Block\",[]]", "[\"Block\",[]]"}},
      {41, "ConditionalsNumCoffins", {"[\"Block\",[]]", "[\"Block\",[]]", "[\"Block\",[]]"}},
      {42, "IfThisCharacterIsBoss", {"7", "[\"Block\",[]]", "[\"Block\",[]]"}},
      {43, "IfThisCharacterIsLeader", {"7", "[\"Block\",[]]", "[\"Block\",[]]"}},
      {44, "CreateFlood", {"3"}},
      {45, "ConditionalsNumExecutionsOddOrEven", {"[\"Block\",[]]", "[\"Block\",[]]"}},
      {46, "ConditionalsNumExecutions2", {"true", "[\"Block\",[]]", "[\"Block\",[]]"}},
      {47, "ConditionalsNumExecutions3", {"true", "[\"Block\",[]]", "[\"Block\",[]]", "[\"Block\",[]]"}},
      {48,
       "ConditionalsNumExecutions4",
       {"true", "[\"Block\",[]]", "[\"Block\",[]]", "[\"Block\",[]]", "[\"Block\",[]]"}},
      {49,
       "ConditionalsNumExecutions5",
       {"true", "[\"Block\",[]]", "[\"Block\",[]]", "[\"Block\",[]]", "[\"Block\",[]]", "[\"Block\",[]]"}},
  };
  return cases;
}

// Builds a command expression by joining JSON pieces: "ShakeCamera" with the single parameter 1
// gives ["Command",["ShakeCamera",1]]. Parameters are neither quoted nor counted, which lets tests
// write commands that are too short, too long or of the wrong type.
std::string commandOf(const char* name, const std::vector<std::string>& params) {
  std::string s = "[\"Command\",[\"" + std::string(name) + "\"";
  for (const std::string& p : params) s += "," + p;
  return s + "]]";
}

TEST(ActionProgramFile, OneProgramHoldingEveryCommandReadsEachIntoItsIndex) {
  std::string root = "[\"Block\",[";
  // The comma goes before each command except the one with index 0, so the list is valid JSON only
  // while that row leads the table.
  for (const CommandCase& c : commands()) root += (c.index ? "," : "") + commandOf(c.name, c.params);
  const dsl::ActionDsl program = read(root + "]]");

  const auto& p = program.as<dsl::ActionDsl::ActionDsl_>();
  // These three values come from the fixed head that program() writes, and show that they land in
  // their own members in order.
  EXPECT_EQ(p.p0.value, 3);
  EXPECT_TRUE(p.p1);
  EXPECT_FALSE(p.p2);
  const auto& items = *rootOf(program).as<Expression::Block>().value;
  // The count must hold before the loop uses the table's indexes to reach into the items.
  ASSERT_EQ(items.size(), 50u);
  for (const CommandCase& c : commands()) {
    const dsl::ActionDslCommand& command = *items[c.index].as<Expression::Command>().value;
    // Index and name are checked separately: the first catches a command moved within the type,
    // the second a command whose constructor name reads into the wrong alternative.
    EXPECT_EQ(command.index(), c.index) << c.name;
    EXPECT_EQ(lang::constructorName(command), c.name);
  }
}

TEST(ActionProgramFile, ACommandShortOfAParameterFailsAndElementsBeyondItsParametersAreDropped) {
  // Each command is read in a program of its own, so a failure names the one at fault instead of
  // spoiling the whole block.
  for (const CommandCase& c : commands()) {
    const dsl::ActionDsl full = read(commandOf(c.name, c.params));
    // Only the last parameter is removed and those before it remain valid, so the failure can only
    // concern the length. ShakeCamera, with one parameter, is left with its name alone. The reason
    // is compared exactly, letter for letter.
    std::vector<std::string> shorter(c.params.begin(), c.params.end() - 1);
    EXPECT_EQ(failureOf(program(commandOf(c.name, shorter))), "paramters are too short") << c.name;
    std::vector<std::string> longer = c.params;
    // The extras are a text and an array, fitting no particular parameter type. Equality with the
    // full command shows that they are ignored and do not shift or replace earlier values.
    longer.insert(longer.end(), {"\"extra\"", "[1,2]"});
    EXPECT_EQ(read(commandOf(c.name, longer)), full) << c.name;
  }
}

TEST(ActionProgramFile, ValuesThatDoNotFitTheirTypeFailWithTheReadersText) {
  // Each row holds a whole file, because the first two must break the outer array itself; the
  // others use program() to put a fault inside a sound one. The reasons show there is no
  // conversion between types: 1 is not taken as a Bool, and 4294967296, which is 2 to the power
  // 32, is refused rather than wrapped to 0. An enumeration is reported as "must be array" because
  // its values are written as arrays, such as ["KeepGoing"].
  const struct {
    const char* what;
    std::string file;
    std::string reason;
  } cases[] = {
      {"a program that is not an array", R"({"ActionDsl":1})", "must be array"},
      {"a constructor that is not a text", R"([0,0,false,false,["Block",[]]])", "must be string"},
      {"an expression without its parameter", program(R"(["Event"])"), "paramters are too short"},
      {"an event without its body", program(R"(["Event",["Wait",3,"w"]])"), "paramters are too short"},
      {"a fraction for an integer kind", program(commandOf("ShakeCamera", {"1.5"})), "must be Int but 1.5"},
      {"an integer beyond 32 bits", program(commandOf("HideCharacter", {"1", "4294967296"})),
       "must be Int but 4294967296"},
      {"a text for a Float", program(commandOf("ConditionalsCombo", {"\"x\"", "null", "null"})), "must be Float but x"},
      {"a number for a Bool", program(commandOf("ConditionalsNumExecutions2", {"1", "null", "null"})),
       "must be Bool but 1"},
      {"a number for a text", program(commandOf("Trace", {"5"})), "must be String"},
      {"a number for an asset path", program(commandOf("CreateTornado", {"1", "2", "3", "0.5", "4", "5", "6", "true"})),
       "must be String"},
      {"an object for a list", program(R"(["Block",{"a":1}])"), "must be array"},
      {"a text for an enumeration", program(commandOf("StopBall", {"1", "2", "\"Stop\"", "[\"AB\"]", "0.5"})),
       "must be array"},
  };
  // The reason must match in full, including the offending value where the reader quotes it; the
  // row's description appears only when the check fails.
  for (const auto& c : cases) EXPECT_EQ(failureOf(c.file), c.reason) << c.what;
}

TEST(ActionProgramFile, NullsAndEmptyBlocksReadAndSkillLevelValuesTakeOnlyTheirTwoMembers) {
  // An empty block still has a list, which is dereferenced here. The temporary program lives until
  // the end of this statement, long enough for the reference from rootOf.
  EXPECT_TRUE(rootOf(read(R"(["Block",[]])")).as<Expression::Block>().value->empty());
  // Null is accepted in all four places, the integer and the Bools included. Only the read is
  // checked, not what the members then hold, so code that walks a program cannot conclude from a
  // successful read that a root expression was written.
  EXPECT_NO_THROW(reader().unserialize<dsl::ActionDsl>(R"(["ActionDsl",null,null,null,null])"));

  // The first object has a surplus member "level", which is ignored, and a fractional min that
  // stays 1.5. The second has no min, which then reads as 0. So a missing member gets a default
  // here, whereas a missing command parameter is a failure.
  const dsl::ActionDsl gauges = read(
      R"(["Block",[["Command",["AddFeverPoint",{"min":1.5,"max":4,"level":9}]],["Command",["AddFeverPoint",{"max":2}]]]])");
  const auto& items = *rootOf(gauges).as<Expression::Block>().value;
  const auto first = items[0].as<Expression::Command>().value->as<dsl::ActionDslCommand::AddFeverPoint>().value;
  const auto second = items[1].as<Expression::Command>().value->as<dsl::ActionDslCommand::AddFeverPoint>().value;
  EXPECT_EQ(first.min, 1.5);
  EXPECT_EQ(first.max, 4);
  EXPECT_EQ(second.min, 0);
  EXPECT_EQ(second.max, 2);
}

// Programs are data: nesting is bounded by the reader, so neither reading
// nor the walks over a program can run out of stack.
TEST(ActionProgramFile, NestingBeyondTheReadersLimitFails) {
  // Each level opens two JSON arrays, the block and its list, and the second loop closes both. The
  // innermost item is an ordinary command, so nothing but depth can make the text fail.
  auto nested = [](int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"(["Block",[)";
    s += commandOf("ShakeCamera", {"1"});
    for (int i = 0; i < depth; ++i) s += "]]";
    return s;
  };
  // 100 blocks give 200 arrays; with one for the program and two for the command that is 203, well
  // within the limit.
  EXPECT_NO_THROW(read(nested(100)));
  // 400 blocks make 803 nested arrays. The number of blocks alone would stay under 512, so this
  // also shows that the limit counts arrays and not expressions.
  EXPECT_EQ(failureOf(program(nested(400))), "nesting deeper than 512");
}

// Reads one constant from its JSON form and returns its position in the declared order, whether
// the kind is a plain enumeration or a type whose alternatives carry parameters.
template <class Kind>
std::size_t indexOf(const std::string& json) {
  const Kind value = CommandUnserializer::forType(lang::typeNameOf<Kind>, false).template unserialize<Kind>(json);
  // The choice has to be made at compile time: an enumeration has no index() member, so an
  // ordinary if would not compile for it.
  if constexpr (std::is_enum_v<Kind>) {
    return static_cast<std::size_t>(value);
  } else {
    return value.index();
  }
}

// Forms that carry indexes (replay logs) depend on these orders.
TEST(ActionConstantKinds, IndexesFollowTheDeclaredOrder) {
  // A filler for parameters that take a min and max; its numbers have no influence on the indexes
  // checked below.
  const std::string level = R"({"min":1,"max":2})";
  EXPECT_EQ(indexOf<kinds::AdditionalConditionKind>(R"(["ACAdditionalDirectAttack",)" + level + "," + level + "," +
                                                    level + ",1]"),
            19u);
  // The additional and deletional kinds order this pair differently: direct attack then speedup at
  // 19 and 20 here, speedup then direct attack at 20 and 21 there. An index of one type therefore
  // must not be used for the other.
  EXPECT_EQ(indexOf<kinds::AdditionalConditionKind>(R"(["ACSpeedup",)" + level + "," + level + ",1]"), 20u);
  EXPECT_EQ(indexOf<kinds::DeletionalConditionKind>(R"(["DCSpeedup"])"), 20u);
  EXPECT_EQ(indexOf<kinds::DeletionalConditionKind>(R"(["DCAdditionalDirectAttack"])"), 21u);
  // Checking the first easing and a later one, at 0 and 16, catches an insertion or removal
  // anywhere between them.
  EXPECT_EQ(indexOf<kinds::Easing>(R"(["Linear"])"), 0u);
  EXPECT_EQ(indexOf<kinds::Easing>(R"(["BackOut"])"), 16u);
  EXPECT_EQ(indexOf<kinds::AttackHitEffect>(R"(["SpecifyHitEffectDirectly",["SpecifyEffectDirectly","e"],true])"), 14u);
  // The command itself has all 14 parameters; what falls short is the hit effect in the last
  // place, given without its own two. The length check thus also applies to nested constants, and
  // its failure reaches the caller as the failure of the whole file.
  EXPECT_EQ(failureOf(program(
                commandOf("CreateNormalAttack", {"1", "255", "[]", "[]", "1", level, level, "true", "true", "true",
                                                 "true", level, level, R"(["SpecifyHitEffectDirectly"])"}))),
            "paramters are too short");
}

}  // namespace
