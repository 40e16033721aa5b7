#pragma once
// The display root's key events, as far as the client listens to them: a
// key went down or up, with the Control and Alt keys held or not. A
// listener may prevent the platform's own action for the event (the back
// key leaving the application).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform::display {

struct KeyEvent {
  // The platform's hardware back key.
  static constexpr std::uint32_t kBack = 0x01000016;

  std::uint32_t keyCode = 0;
  bool defaultPrevented = false;
  bool ctrlKey = false;
  bool altKey = false;
  void preventDefault() noexcept { defaultPrevented = true; }
};

enum class KeyEventKind : std::uint8_t { Down, Up };

class KeyboardEvents {
 public:
  static constexpr std::string_view kTypeName = "platform.display.KeyboardEvents";
  using ListenerId = std::uint64_t;
  virtual ~KeyboardEvents() = default;
  virtual ListenerId addKeyListener(KeyEventKind kind, std::function<void(KeyEvent&)> listener) = 0;
  // Removing an unknown id does nothing.
  virtual void removeKeyListener(ListenerId id) = 0;
};

// Key events raised by hand (tests, the headless client).
class HeadlessKeyboard final : public KeyboardEvents {
 public:
  ListenerId addKeyListener(KeyEventKind kind, std::function<void(KeyEvent&)> listener) override;
  void removeKeyListener(ListenerId id) override;
  // Raises the event on the listeners of its kind, in the order they were
  // added; returns whether one prevented the platform's action.
  bool dispatch(KeyEventKind kind, std::uint32_t keyCode, bool ctrlKey = false, bool altKey = false);
  std::size_t listenerCount() const noexcept { return listeners_.size(); }

 private:
  struct Listener {
    ListenerId id;
    KeyEventKind kind;
    std::shared_ptr<std::function<void(KeyEvent&)>> func;
  };
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace platform::display
