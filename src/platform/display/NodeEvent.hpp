#pragma once
// A plain event raised on one display node: its type name and, for a key
// event of a control, the key's code; for a press (kMouseDown), where it
// was pressed, in the pressed node's local coordinates. Such events do not
// bubble: only the listeners of the node it is raised on hear it.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::display {

struct NodeEvent {
  // A press on the node (the runtime raises it on the display root's stage).
  static constexpr std::string_view kMouseDown = "mouseDown";

  std::string type;
  std::uint32_t keyCode = 0;
  double localX = 0;
  double localY = 0;
};

}  // namespace platform::display
