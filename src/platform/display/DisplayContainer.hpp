#pragma once
// The display root: the node at the top of the display tree, on which the
// client lays its layers, with its frame-enter event (what the frame hub
// listens to), raised once per displayed frame before the frame-exit work
// of the same frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayNode.hpp"

namespace platform::display {

class DisplayContainer : public DisplayNode {
 public:
  using ListenerId = std::uint64_t;

  DisplayContainer() : DisplayNode("root") {}
  ~DisplayContainer() override = default;
  // Calls the listener on every frame-enter event until it is removed.
  virtual ListenerId addEnterFrameListener(std::function<void()> listener) = 0;
  // Removing an unknown id does nothing.
  virtual void removeEnterFrameListener(ListenerId id) = 0;
};

// The in-memory container of tests and the headless client: frame-enter
// events are raised by hand.
class HeadlessDisplayContainer final : public DisplayContainer {
 public:
  ListenerId addEnterFrameListener(std::function<void()> listener) override;
  void removeEnterFrameListener(ListenerId id) override;

  // Calls the listeners registered when the event began, in the order they
  // were added; one removed meanwhile is not called.
  void dispatchEnterFrame();
  std::size_t listenerCount() const noexcept { return listeners_.size(); }

 private:
  struct Listener {
    ListenerId id;
    std::shared_ptr<std::function<void()>> func;
  };
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace platform::display
