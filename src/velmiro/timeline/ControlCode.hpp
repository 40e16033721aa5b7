#pragma once
// What a playhead does when it leaves a frame that carries a code: Goto
// moves it to the frame, Stop stops it on the frame it shows. Printed as
// "Goto(12)" and "Stop" (lang::show).
#include <array>
#include <string_view>
#include <tuple>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"

namespace velmiro::timeline {

namespace ControlCode_ {
struct Goto {
  lang::Int frame;
  auto tie() const { return std::tie(frame); }
  bool operator==(const Goto&) const = default;
};
struct Stop {
  auto tie() const { return std::tie(); }
  bool operator==(const Stop&) const = default;
};
}  // namespace ControlCode_

struct ControlCode : lang::Enum<ControlCode_::Goto, ControlCode_::Stop> {
  using Enum::Enum;
  using Goto = ControlCode_::Goto;
  using Stop = ControlCode_::Stop;
  static constexpr std::string_view kTypeName = "velmiro.timeline.ControlCode";
  static constexpr std::array<std::string_view, 2> kConstructors{"Goto", "Stop"};
};

}  // namespace velmiro::timeline
