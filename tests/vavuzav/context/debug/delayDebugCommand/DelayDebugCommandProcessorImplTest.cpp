// The configured battle debug commands over a scripted battle: by delay,
// zone by zone, each once per arming.
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/debug/delayDebugCommand/DelayDebugCommandProcessorImpl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/context/debug/delayDebugCommand/DelayDebugCommandPlayingState.hpp"
#include "vavuzav/online/BattleUserCommand.hpp"
#include "vavuzav/scene/battle/battle/debug/BattleDebugOperation.hpp"

namespace vavuzav::context::debug::delayDebugCommand {
namespace {

struct ScriptedBattle final : DelayDebugCommandPlayingState {
  lang::Int zone = 0;
  lang::Int frame = 0;
  std::vector<std::string> handed;
  lang::Int currentQuestZoneIndex() const override { return zone; }
  lang::Int rawFrame() const override { return frame; }
  void distributeUserCommand(const online::BattleUserCommand& command, bool flag) override {
    EXPECT_FALSE(flag);
    const auto& operation = command.as<online::BattleUserCommand::BattleDebugOperation>().value;
    handed.push_back(
        operation.as<scene::battle::battle::debug::BattleDebugOperation::WindowMenuItemSelected>().value.value);
  }
};

DelayDebugCommand at(lang::Int delay, ZoneIndex zone, std::string text) { return {delay, zone, std::move(text)}; }
const ZoneIndex kAll = ZoneIndex::ALLZone{};
ZoneIndex zone(lang::Int i) { return ZoneIndex::Zone{i}; }

// The processor prepared under a configuration with the list.
std::shared_ptr<DelayDebugCommandProcessorImpl> processor(std::vector<DelayDebugCommand> list) {
  auto config = std::make_shared<config::core::DevConfig>();
  config->delayDebugCommand = std::move(list);
  auto p = std::make_shared<DelayDebugCommandProcessorImpl>();
  p->gearOutside().otherDiffuse<config::core::DevConfig>(config);
  p->gearOutside().initializeTop();
  return p;
}

TEST(DelayDebugCommandProcessorTest, ByDelayWithinAZone) {
  auto p = processor({at(30, kAll, "c"), at(10, kAll, "a"), at(20, zone(0), "b"), at(5, zone(1), "other")});
  ScriptedBattle battle;
  const struct {
    lang::Int frame;
    std::vector<std::string> handed;
  } steps[] = {{0, {}}, {10, {"a"}}, {19, {"a"}}, {25, {"a", "b"}}, {100, {"a", "b", "c"}}, {200, {"a", "b", "c"}}};
  for (const auto& s : steps) {
    battle.frame = s.frame;
    p->processDelayDebugCommand(battle);
    EXPECT_EQ(battle.handed, s.handed) << s.frame;
  }
}

TEST(DelayDebugCommandProcessorTest, AnEmptyListRunsNothingAndDelayZeroRunsAtOnce) {
  ScriptedBattle battle;
  processor({})->processDelayDebugCommand(battle);
  EXPECT_TRUE(battle.handed.empty());
  processor({at(0, kAll, "now")})->processDelayDebugCommand(battle);
  EXPECT_EQ(battle.handed, std::vector<std::string>{"now"});
}

// A battle resumed late in zone 0 runs every command due by then at once,
// in order of delay; equal delays keep the configured order.
TEST(DelayDebugCommandProcessorTest, AResumedBattleRunsEverythingDueAtOnce) {
  auto p = processor({at(5000, zone(0), "c"), at(100, kAll, "a"), at(5001, kAll, "late"), at(100, zone(0), "b"),
                      at(3, zone(2), "elsewhere")});
  ScriptedBattle battle;
  battle.frame = 5000;
  p->processDelayDebugCommand(battle);
  EXPECT_EQ(battle.handed, (std::vector<std::string>{"a", "b", "c"}));
}

// Each zone counts from the first processing in it; ALLZone runs in every
// zone, a Zone command only in its own; a first processing in zone 2
// re-arms at once.
TEST(DelayDebugCommandProcessorTest, ZonesCountFromTheirFirstProcessing) {
  auto p = processor({at(60, kAll, "every"), at(10, zone(1), "one"), at(10, zone(2), "two")});
  ScriptedBattle battle;
  battle.zone = 2;
  battle.frame = 1000;
  p->processDelayDebugCommand(battle);
  EXPECT_TRUE(battle.handed.empty());
  battle.frame = 1010;
  p->processDelayDebugCommand(battle);
  EXPECT_EQ(battle.handed, std::vector<std::string>{"two"});
  battle.frame = 1060;
  p->processDelayDebugCommand(battle);
  EXPECT_EQ(battle.handed, (std::vector<std::string>{"two", "every"}));
  battle.zone = 1;
  battle.frame = 2000;
  p->processDelayDebugCommand(battle);
  battle.frame = 2060;
  p->processDelayDebugCommand(battle);
  EXPECT_EQ(battle.handed, (std::vector<std::string>{"two", "every", "one", "every"}));
}

}  // namespace
}  // namespace vavuzav::context::debug::delayDebugCommand
