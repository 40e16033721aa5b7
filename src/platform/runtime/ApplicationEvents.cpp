/*
 * Keeps the listeners of four kinds of event in one map under rising ids, so that walking the map
 * gives the order in which they were added. Each add call fills the one callback its kind uses and
 * leaves the other empty, and raise goes by the kind to pick which to call. The kinds share one
 * series of ids, so removal needs nothing but the id.
 */
#include "platform/runtime/ApplicationEvents.hpp"

#include <utility>

namespace platform::runtime {

std::uint64_t ApplicationEvents::add(Entry entry) {
  const std::uint64_t id = next_++;
  listeners_.emplace(id, std::move(entry));
  return id;
}

std::uint64_t ApplicationEvents::addActivateListener(Listener listener) {
  return add({Kind::Activate, std::move(listener), {}});
}
std::uint64_t ApplicationEvents::addDeactivateListener(Listener listener) {
  return add({Kind::Deactivate, std::move(listener), {}});
}
std::uint64_t ApplicationEvents::addInvokeListener(InvokeListener listener) {
  return add({Kind::Invoke, {}, std::move(listener)});
}
std::uint64_t ApplicationEvents::addClosingListener(Listener listener) {
  return add({Kind::Closing, std::move(listener), {}});
}

void ApplicationEvents::removeListener(std::uint64_t id) { listeners_.erase(id); }

std::size_t ApplicationEvents::listenerCount() const noexcept { return listeners_.size(); }

void ApplicationEvents::raiseActivate() { raise(Kind::Activate, nullptr); }
void ApplicationEvents::raiseDeactivate() { raise(Kind::Deactivate, nullptr); }
void ApplicationEvents::raiseInvoke(const InvokeEvent& event) { raise(Kind::Invoke, &event); }
void ApplicationEvents::raiseClosing() { raise(Kind::Closing, nullptr); }

void ApplicationEvents::raise(Kind kind, const InvokeEvent* event) {
  // A listener may add or remove listeners while the event runs: those
  // present when it began and still present are called.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, entry] : listeners_) {
    if (entry.kind == kind) ids.push_back(id);
  }
  for (const auto id : ids) {
    const auto it = listeners_.find(id);
    if (it == listeners_.end()) continue;
    // The event pointer is null for the other kinds, so it is read in this branch only.
    if (kind == Kind::Invoke) {
      // A copy, because a listener that removes itself would otherwise destroy the function while
      // it runs.
      auto listener = it->second.invoke;
      listener(*event);
    } else {
      auto listener = it->second.plain;
      listener();
    }
  }
}

}  // namespace platform::runtime
