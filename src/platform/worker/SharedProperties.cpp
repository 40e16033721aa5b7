/*
 * Keeps named values in a map under one lock. The typed getters go through get and examine their
 * own copy after the lock is released, so a concurrent set can't change it under them.
 */
#include "platform/worker/SharedProperties.hpp"

#include <utility>

namespace platform::worker {

void SharedProperties::set(const std::string& name, SharedValue value) {
  std::lock_guard lock(mutex_);
  values_[name] = std::move(value);
}

SharedValue SharedProperties::get(const std::string& name) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(name);
  return it == values_.end() ? SharedValue{} : it->second;
}

std::string SharedProperties::text(const std::string& name) const {
  SharedValue v = get(name);
  auto* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

std::shared_ptr<MessageChannel> SharedProperties::channel(const std::string& name) const {
  SharedValue v = get(name);
  // A name holding another kind of value gives the same null as a name that was not set.
  auto* c = std::get_if<std::shared_ptr<MessageChannel>>(&v);
  return c ? *c : nullptr;
}

SharedBytes SharedProperties::bytes(const std::string& name) const {
  SharedValue v = get(name);
  auto* b = std::get_if<SharedBytes>(&v);
  return b ? *b : nullptr;
}

}  // namespace platform::worker
