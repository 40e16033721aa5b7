/*
 * Keeps frame-enter listeners in the order they were added and raises the event over a copy of the
 * list, so a listener may add or remove listeners while it runs.
 */
#include "platform/display/DisplayContainer.hpp"

#include <algorithm>

namespace platform::display {

DisplayContainer::ListenerId HeadlessDisplayContainer::addEnterFrameListener(std::function<void()> listener) {
  ListenerId id = nextId_++;
  listeners_.push_back(Listener{id, std::make_shared<std::function<void()>>(std::move(listener))});
  return id;
}

void HeadlessDisplayContainer::removeEnterFrameListener(ListenerId id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
  if (it != listeners_.end()) listeners_.erase(it);
}

void HeadlessDisplayContainer::dispatchEnterFrame() {
  // The copy also shares each function, so a listener that removes itself is not destroyed in the
  // middle of its own call.
  const std::vector<Listener> snapshot = listeners_;
  for (const Listener& l : snapshot) {
    bool stillThere = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
    if (stillThere) (*l.func)();
  }
}

}  // namespace platform::display
