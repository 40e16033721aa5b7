#pragma once
// One battle debug command of the build configuration: the text of an item
// of the battle's debug window menu, handed to the battle once
// `delayFrameCount` battle frames have passed in a zone it applies in.
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/context/debug/delayDebugCommand/ZoneIndex.hpp"

namespace vavuzav::context::debug::delayDebugCommand {

struct DelayDebugCommand {
  lang::Int delayFrameCount = 0;
  ZoneIndex zoneIndex = ZoneIndex::ALLZone{};
  std::string debugCommand;
  bool operator==(const DelayDebugCommand&) const = default;
};

}  // namespace vavuzav::context::debug::delayDebugCommand
