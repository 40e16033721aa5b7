#pragma once
// One open context of a native extension: its extension id and context
// type, calls of its native functions by name with positional arguments
// (answering a value, or none), and the status events it raises, each a
// code and a level (a text). Statuses are never delivered inside the call
// that caused them: they are posted to the runtime's event queue and reach
// the listeners between frames. A disposed context delivers nothing more,
// and calling it is a misuse (lang::TextError naming the extension).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionValue.hpp"

namespace platform::extension {

struct StatusEvent {
  std::string code;
  std::string level;
};

class ExtensionContext {
 public:
  using StatusListener = std::function<void(const StatusEvent&)>;

  virtual ~ExtensionContext() = default;
  ExtensionContext(const ExtensionContext&) = delete;
  ExtensionContext& operator=(const ExtensionContext&) = delete;

  const std::string& id() const noexcept { return id_; }
  const std::string& type() const noexcept { return type_; }

  ExtensionValue call(std::string_view function, std::vector<ExtensionValue> arguments = {});

  // The id removes the listener; listeners hear statuses in the order added.
  std::uint64_t addStatusListener(StatusListener listener);
  void removeStatusListener(std::uint64_t id);
  std::size_t statusListenerCount() const noexcept;

  void dispose();
  bool disposed() const noexcept;

 protected:
  ExtensionContext(std::string id, std::string type, EventQueue& queue);
  // Posts one status for delivery at the queue's next pump.
  void postStatus(std::string code, std::string level);
  virtual ExtensionValue onCall(std::string_view function, const std::vector<ExtensionValue>& arguments) = 0;
  // What the extension releases when its context is disposed (once).
  virtual void onDispose() {}

 private:
  struct Listeners {
    bool disposed = false;
    std::uint64_t next = 1;
    std::map<std::uint64_t, StatusListener> byId;
  };

  std::string id_;
  std::string type_;
  EventQueue& queue_;
  std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace platform::extension
