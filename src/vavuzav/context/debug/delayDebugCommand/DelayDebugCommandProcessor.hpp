#pragma once
// Runs the configured battle debug commands while a battle is played.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::context::debug::delayDebugCommand {

class DelayDebugCommandPlayingState;

class DelayDebugCommandProcessor {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.debug.delayDebugCommand.DelayDebugCommandProcessor";
  virtual ~DelayDebugCommandProcessor() = default;
  // Runs the commands that are due.
  virtual void processDelayDebugCommand(DelayDebugCommandPlayingState& playing) = 0;
  // Arms the processor for a zone, delays counted from `baseFrame`.
  virtual void initializeDelayDebugCommand(lang::Int baseFrame, lang::Int zoneIndex) = 0;
};

}  // namespace vavuzav::context::debug::delayDebugCommand
