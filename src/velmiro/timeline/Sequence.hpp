#pragma once
// A named stretch of a timeline's frames, begin to end inclusive, and what
// happens at its end: kind "goto" (on with the first sequence named
// `target`), "loop", "once", "stop" or "pass" (any other text acts as
// "pass"). Read once from the timeline object with every member checked.
#include <optional>
#include <string>

#include "lang/Int.hpp"

namespace velmiro::timeline {

struct Sequence {
  std::string name;
  std::string kind;
  lang::Int begin = 0;
  lang::Int end = 0;
  // Present when the object has one (a "goto" must).
  std::optional<std::string> target;

  bool operator==(const Sequence&) const = default;
};

}  // namespace velmiro::timeline
