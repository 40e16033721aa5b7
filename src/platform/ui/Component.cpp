/*
 * Turns the optional handler given to a control's create into a listener, skipping an empty one.
 */
#include "platform/ui/Component.hpp"

namespace platform::ui {

display::DisplayNode::EventListenerId Component::listenDefault(std::string_view type, EventListener handler) {
  if (!handler) return 0;
  return addEventListener(std::string(type), std::move(handler));
}

}  // namespace platform::ui
