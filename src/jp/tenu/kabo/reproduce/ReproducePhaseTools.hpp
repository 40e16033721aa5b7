#pragma once
// The phases of the frame loop in which the game logic takes inputs: -1
// none open (inputs are refused), 0 between logic steps, 1 inside a logic
// step before the logic update. The controller holds a phase as a plain
// integer; the stored form wraps it as ReproducePhase.
#include <string_view>

#include "lang/Int.hpp"

namespace jp::tenu::kabo::reproduce {

struct ReproducePhaseTools {
  static constexpr lang::Int Nothing = -1;
  static constexpr lang::Int OutFrame = 0;
  static constexpr lang::Int InFrame = 1;

  // "Nothing", "OutFrame", "InFrame"; any other value has the empty name.
  static constexpr std::string_view name(lang::Int phase) noexcept {
    switch (phase) {
      case Nothing:
        return "Nothing";
      case OutFrame:
        return "OutFrame";
      case InFrame:
        return "InFrame";
      default:
        return "";
    }
  }
};

}  // namespace jp::tenu::kabo::reproduce
