#pragma once
// A container of the display tree, as far as the frame hub needs one: its
// frame-enter event, raised once per displayed frame before the frame-exit
// work of the same frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::display {

class DisplayContainer {
 public:
  using ListenerId = std::uint64_t;

  virtual ~DisplayContainer() = default;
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
