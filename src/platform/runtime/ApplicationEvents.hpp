#pragma once
// The application object's events as the runtime raises them: activation
// and deactivation, an invocation (the reason and its arguments, with the
// event's phase and current target), the window closing, and the exit
// call, plus the device's manufacturer text. Listeners are called in the
// order added; an id removes one.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform::runtime {

struct InvokeEvent {
  std::string reason;
  std::vector<std::string> arguments;
  std::string phase = "2";
  std::string currentTarget = "[object NativeApplication]";
};

class ApplicationEvents {
 public:
  using Listener = std::function<void()>;
  using InvokeListener = std::function<void(const InvokeEvent&)>;

  virtual ~ApplicationEvents() = default;

  std::uint64_t addActivateListener(Listener listener);
  std::uint64_t addDeactivateListener(Listener listener);
  std::uint64_t addInvokeListener(InvokeListener listener);
  std::uint64_t addClosingListener(Listener listener);
  void removeListener(std::uint64_t id);
  std::size_t listenerCount() const noexcept;

  // The application asks to end (an exit call of the runtime).
  virtual void exit(int code) = 0;
  virtual std::string manufacturer() const = 0;

 protected:
  void raiseActivate();
  void raiseDeactivate();
  void raiseInvoke(const InvokeEvent& event);
  void raiseClosing();

 private:
  enum class Kind { Activate, Deactivate, Invoke, Closing };
  struct Entry {
    Kind kind;
    Listener plain;
    InvokeListener invoke;
  };
  std::uint64_t add(Entry entry);
  void raise(Kind kind, const InvokeEvent* event);

  std::map<std::uint64_t, Entry> listeners_;
  std::uint64_t next_ = 1;
};

// This machine's: the events are raised by hand (the main run's script,
// tests); an exit call is recorded, never ends the process by itself.
class HeadlessApplicationEvents final : public ApplicationEvents {
 public:
  explicit HeadlessApplicationEvents(std::string manufacturer = "Linux") : manufacturer_(std::move(manufacturer)) {}

  void activate() { raiseActivate(); }
  void deactivate() { raiseDeactivate(); }
  void invoke(InvokeEvent event) { raiseInvoke(event); }
  void closing() { raiseClosing(); }

  void exit(int code) override { exitCodes_.push_back(code); }
  std::string manufacturer() const override { return manufacturer_; }
  // The exit calls made, in order.
  const std::vector<int>& exitCodes() const noexcept { return exitCodes_; }

 private:
  std::string manufacturer_;
  std::vector<int> exitCodes_;
};

}  // namespace platform::runtime
