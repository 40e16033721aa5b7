#pragma once
// The zone or zones of a battle in which a configured battle debug command
// applies: every zone, or the one zone with the index given.
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"

namespace vavuzav::context::debug::delayDebugCommand {

namespace ZoneIndex_ {
struct ALLZone {
  auto tie() const { return std::tie(); }
  bool operator==(const ALLZone&) const = default;
};
struct Zone {
  lang::Int index = 0;
  auto tie() const { return std::tie(index); }
  bool operator==(const Zone&) const = default;
};
}  // namespace ZoneIndex_

struct ZoneIndex : lang::Enum<ZoneIndex_::ALLZone, ZoneIndex_::Zone> {
  using Enum::Enum;
  using ALLZone = ZoneIndex_::ALLZone;
  using Zone = ZoneIndex_::Zone;
  static constexpr std::string_view kTypeName = "vavuzav.context.debug.delayDebugCommand.ZoneIndex";
  static constexpr std::array<std::string_view, 2> kConstructors{"ALLZone", "Zone"};

  // Whether the command applies in the zone with this index.
  bool appliesIn(lang::Int zone) const {
    const auto* one = getIf<Zone>();
    return one == nullptr || one->index == zone;
  }
};

}  // namespace vavuzav::context::debug::delayDebugCommand
