#pragma once
// The battle scene's processor of the configured battle debug commands
// (DevConfig.delayDebugCommand, empty in every variant). Armed for zone 0
// at frame 0 when it prepares; re-armed, with the raw frame of that moment
// as base, whenever the battle's zone index changes. Each arming runs every
// command of the zone (and every ALLZone command) once, by delay, handing
// it to the battle as if picked from its debug window menu. Commands with
// equal delays keep their configured order, so a recorded battle replays
// alike.
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/debug/delayDebugCommand/DelayDebugCommand.hpp"
#include "vavuzav/context/debug/delayDebugCommand/DelayDebugCommandProcessor.hpp"

namespace vavuzav::context::debug::delayDebugCommand {

class DelayDebugCommandProcessorImpl final : public jp::tenu::kabo::core::GearHolderImpl,
                                             public DelayDebugCommandProcessor {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.context.debug.delayDebugCommand.DelayDebugCommandProcessorImpl";
  DelayDebugCommandProcessorImpl();

  void processDelayDebugCommand(DelayDebugCommandPlayingState& playing) override;
  void initializeDelayDebugCommand(lang::Int baseFrame, lang::Int zoneIndex) override;

  const std::vector<DelayDebugCommand>& sortedDelayDebugCommand() const noexcept { return sorted_; }
  std::string toString() const override { return "[DelayDebugCommandProcessorImpl]"; }

 private:
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  std::vector<DelayDebugCommand> sorted_;
  lang::Int baseElapsedFrameCount_ = 0;
  lang::Int previousZoneIndex_ = 0;
  lang::Int doneDebugCommandLastIndex_ = -1;
};

}  // namespace vavuzav::context::debug::delayDebugCommand
