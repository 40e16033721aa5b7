// Which live inputs a replay still executes: developer commands, and the
// battle view's direct battle debug operation, found by constructor name
// whatever shape the battle view input has.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <tuple>

#include "vavuzav/context/reproduce/ReproduceDebugInput.hpp"
#include "lang/Enum.hpp"
#include "lang/Int.hpp"

namespace sample {
namespace Command_ {
struct Flip {
  auto tie() const { return std::tie(); }
  bool operator==(const Flip&) const = default;
};
// Shares only its constructor name with a battle debug operation of the game, which is what a
// check by name has to go on.
struct BattleDebugOperation {
  lang::Int op;
  auto tie() const { return std::tie(op); }
  bool operator==(const BattleDebugOperation&) const = default;
};
}  // namespace Command_
struct Command : lang::Enum<Command_::Flip, Command_::BattleDebugOperation> {
  using Enum::Enum;
  // Names follow the order of the Enum's alternatives; swapped, a Flip would go by the name
  // BattleDebugOperation.
  static constexpr std::array<std::string_view, 2> kConstructors{"Flip", "BattleDebugOperation"};
};
namespace ViewInput_ {
// Holds a command outside Direct, so that the outer constructor's name matters and not just the
// command's.
struct Touch {
  Command command;
  auto tie() const { return std::tie(command); }
  bool operator==(const Touch&) const = default;
};
// The command is the second field, so the check has to find it behind the index.
struct Direct {
  lang::Int index;
  Command command;
  auto tie() const { return std::tie(index, command); }
  bool operator==(const Direct&) const = default;
};
}  // namespace ViewInput_
struct ViewInput : lang::Enum<ViewInput_::Touch, ViewInput_::Direct> {
  using Enum::Enum;
  static constexpr std::array<std::string_view, 2> kConstructors{"Touch", "Direct"};
};
// Has neither kConstructors nor tie(): the check must still compile for such a type and answer
// false.
struct Undescribed {
  bool operator==(const Undescribed&) const = default;
};
}  // namespace sample

namespace {

using vavuzav::context::reproduce::debugInput::isBattleDebugOperation;

// Both names must match: Direct holding BattleDebugOperation{7} counts, Direct holding Flip fails
// on the inner name, and Touch holding the same operation fails on the outer one.
TEST(DebugInput, OnlyADirectBattleDebugOperationOfTheBattleViewCounts) {
  EXPECT_TRUE(isBattleDebugOperation(sample::ViewInput{sample::ViewInput_::Direct{2, sample::Command_::BattleDebugOperation{7}}}));
  EXPECT_FALSE(isBattleDebugOperation(sample::ViewInput{sample::ViewInput_::Direct{2, sample::Command_::Flip{}}}));
  EXPECT_FALSE(isBattleDebugOperation(sample::ViewInput{sample::ViewInput_::Touch{sample::Command_::BattleDebugOperation{7}}}));
  EXPECT_FALSE(isBattleDebugOperation(sample::Undescribed{}));
}

// A whole section command is judged here, not a battle view input alone.
TEST(DebugInput, DeveloperCommandsCountAndOtherInputsDoNot) {
  using vavuzav::context::SectionCommand;
  EXPECT_TRUE(vavuzav::context::reproduce::isDebugCommand(SectionCommand{SectionCommand::GlobalDebug{}}));
  EXPECT_FALSE(vavuzav::context::reproduce::isDebugCommand(SectionCommand{SectionCommand::BackButton{{0}}}));
  // A BattleView with a default-made input is refused, so being a battle view command is not
  // enough by itself.
  EXPECT_FALSE(vavuzav::context::reproduce::isDebugCommand(SectionCommand{SectionCommand::BattleView{}}));
}

}  // namespace
