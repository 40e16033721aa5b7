/*
 * Forwards press listeners to the display root, passing on only the local coordinates of each
 * event.
 */
#include "vavuzav/context/top/DisplayRootPresses.hpp"

#include <string>
#include <utility>

#include "platform/display/NodeEvent.hpp"

namespace vavuzav::context::top {

using platform::display::NodeEvent;

std::uint64_t DisplayRootPresses::addPressListener(Listener listener) {
  if (!root_) return nextDetached_++;
  return root_->addEventListener(std::string(NodeEvent::kMouseDown),
                                 [listener = std::move(listener)](const NodeEvent& e) { listener(e.localX, e.localY); });
}

void DisplayRootPresses::removePressListener(std::uint64_t id) {
  // An id given out without a root has no listener behind it, so there is nothing to remove.
  if (root_) root_->removeEventListener(id);
}

}  // namespace vavuzav::context::top
