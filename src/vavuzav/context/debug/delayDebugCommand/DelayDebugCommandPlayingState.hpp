#pragma once
// What the delayed battle debug commands read of a battle being played and
// how they hand a command to it: the battle scene's playing state
// implements it.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/online/BattleUserCommandFwd.hpp"

namespace vavuzav::context::debug::delayDebugCommand {

class DelayDebugCommandPlayingState {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.context.debug.delayDebugCommand.DelayDebugCommandPlayingState";
  virtual ~DelayDebugCommandPlayingState() = default;
  // The index of the zone being played.
  virtual lang::Int currentQuestZoneIndex() const = 0;
  // The battle's raw frame count.
  virtual lang::Int rawFrame() const = 0;
  virtual void distributeUserCommand(const online::BattleUserCommand& command, bool flag) = 0;
};

}  // namespace vavuzav::context::debug::delayDebugCommand
