#pragma once
// A plain event raised on one display node: its type name and, for a key
// event of a control, the key's code. Such events do not bubble: only the
// listeners of the node it is raised on hear it.
#include <cstdint>
#include <string>

namespace platform::display {

struct NodeEvent {
  std::string type;
  std::uint32_t keyCode = 0;
};

}  // namespace platform::display
