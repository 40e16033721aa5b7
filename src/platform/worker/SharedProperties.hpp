#pragma once
// The named values a program and its background worker share: each name
// holds one value (setting it again replaces it), read and written from
// either thread behind a lock. A text is copied in and out; a channel and a
// shareable byte array are the same object on both sides.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "platform/worker/MessageChannel.hpp"
#include "platform/worker/WorkerMessage.hpp"

namespace platform::worker {

using SharedValue = std::variant<std::monostate, std::string, std::shared_ptr<MessageChannel>, SharedBytes>;

class SharedProperties {
 public:
  void set(const std::string& name, SharedValue value);
  // The value, or nothing (std::monostate) when the name holds none.
  SharedValue get(const std::string& name) const;
  // The value when it is of that kind, else none (a null pointer, "").
  std::string text(const std::string& name) const;
  std::shared_ptr<MessageChannel> channel(const std::string& name) const;
  SharedBytes bytes(const std::string& name) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, SharedValue> values_;
};

}  // namespace platform::worker
