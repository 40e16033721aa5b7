#include "platform/display/KeyboardEvents.hpp"

#include <algorithm>
#include <utility>

namespace platform::display {

KeyboardEvents::ListenerId HeadlessKeyboard::addKeyListener(KeyEventKind kind,
                                                            std::function<void(KeyEvent&)> listener) {
  const ListenerId id = nextId_++;
  listeners_.push_back({id, kind, std::make_shared<std::function<void(KeyEvent&)>>(std::move(listener))});
  return id;
}

void HeadlessKeyboard::removeKeyListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

bool HeadlessKeyboard::dispatch(KeyEventKind kind, std::uint32_t keyCode, bool ctrlKey, bool altKey) {
  KeyEvent event{keyCode, false, ctrlKey, altKey};
  const auto snapshot = listeners_;
  for (const auto& l : snapshot) {
    if (l.kind != kind) continue;
    const bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
    if (still) (*l.func)(event);
  }
  return event.defaultPrevented;
}

}  // namespace platform::display
