/*
 * Guards calls, keeps the status listeners and carries statuses to them through the event queue.
 * The listener map and the disposed flag sit in a shared block that each posted delivery also
 * holds, so disposing or destroying the context does not leave a delivery with dangling data.
 */
#include "platform/extension/ExtensionContext.hpp"

#include <utility>

#include "lang/TextError.hpp"

namespace platform::extension {

ExtensionContext::ExtensionContext(std::string id, std::string type, EventQueue& queue)
    : id_(std::move(id)), type_(std::move(type)), queue_(queue) {}

ExtensionValue ExtensionContext::call(std::string_view function, std::vector<ExtensionValue> arguments) {
  if (listeners_->disposed) {
    throw lang::TextError("extension context " + id_ + " is disposed (call of " + std::string(function) + ")");
  }
  return onCall(function, arguments);
}

std::uint64_t ExtensionContext::addStatusListener(StatusListener listener) {
  // Ids only grow, and the map is sorted by id, which gives the order in which listeners were
  // added.
  const std::uint64_t id = listeners_->next++;
  listeners_->byId.emplace(id, std::move(listener));
  return id;
}

void ExtensionContext::removeStatusListener(std::uint64_t id) { listeners_->byId.erase(id); }

std::size_t ExtensionContext::statusListenerCount() const noexcept { return listeners_->byId.size(); }

void ExtensionContext::dispose() {
  if (listeners_->disposed) return;
  // Set before onDispose runs, so a nested dispose returns at once and a status posted from there
  // is dropped.
  listeners_->disposed = true;
  listeners_->byId.clear();
  onDispose();
}

bool ExtensionContext::disposed() const noexcept { return listeners_->disposed; }

void ExtensionContext::postStatus(std::string code, std::string level) {
  // The queue may outlive the context: the delivery holds the listeners,
  // not the context.
  queue_.post([listeners = listeners_, event = StatusEvent{std::move(code), std::move(level)}] {
    if (listeners->disposed) return;
    // A listener may remove itself or another one while the status runs.
    std::vector<std::uint64_t> ids;
    // Ids are collected first because a removal would break iteration; a listener added meanwhile
    // misses this status.
    for (const auto& [id, listener] : listeners->byId) ids.push_back(id);
    for (const auto id : ids) {
      const auto it = listeners->byId.find(id);
      if (it == listeners->byId.end()) continue;
      // Runs a copy, since a listener removing itself would destroy the function being executed.
      auto listener = it->second;
      listener(event);
      if (listeners->disposed) return;
    }
  });
}

}  // namespace platform::extension
