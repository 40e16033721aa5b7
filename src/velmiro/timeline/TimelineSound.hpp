#pragma once
// A sound effect a timeline starts on its `begin` frame. `end` -1: left to
// finish by itself; otherwise tracked while begin <= frame < end and
// stopped on the first frame change outside. `loop` is the repeat count
// (-1 for 2147483647), `volume` in tenths (-1 for full volume). Playheads
// tell sounds apart by identity: the entries of a timeline's list.
#include <string>

#include "lang/Int.hpp"

namespace velmiro::timeline {

struct TimelineSound {
  std::string path;
  lang::Int begin = 0;
  lang::Int end = -1;
  lang::Int loop = 0;
  lang::Int volume = -1;

  // What a sound player is given for `loop` and `volume`.
  lang::Int repeatCount() const noexcept { return loop == -1 ? 2147483647 : loop; }
  double playVolume() const noexcept { return volume == -1 ? 1.0 : static_cast<double>(volume) * 0.1; }

  bool operator==(const TimelineSound&) const = default;
};

}  // namespace velmiro::timeline
