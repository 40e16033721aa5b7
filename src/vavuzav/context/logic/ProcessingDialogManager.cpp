/*
 * Keeps the open dialogs as shared entries in opening order: opening appends one, and closing
 * takes it out and runs its action.
 */
#include "vavuzav/context/logic/ProcessingDialogManager.hpp"

#include <algorithm>

#include "vavuzav/context/logic/ProcessingDialogBoard.hpp"

namespace vavuzav::context::logic {

ProcessingDialogManager::ProcessingDialogManager() {
  // Registration waits for the run handler because shared_from_this cannot be used in a
  // constructor, before a shared pointer owns the object.
  gear.addRunHandler([this] {
    if (const auto* entry = gear.diffuser().findType(ProcessingDialogBoard::kTypeName)) {
      entry->as<ProcessingDialogBoard>()->add(std::static_pointer_cast<ProcessingDialogManager>(shared_from_this()));
    }
  });
}

ProcessingDialogManager::Entry ProcessingDialogManager::open(ProcessingDialogKind kind,
                                                             std::function<void()> closeAction) {
  auto entry = std::make_shared<ProcessingDialogEntry>(ProcessingDialogEntry{std::move(kind), std::move(closeAction)});
  entries_.push_back(entry);
  return entry;
}

void ProcessingDialogManager::close(const Entry& entry, const CloseBehavior& behavior) {
  if (entry && entry->open) {
    // Marked closed and removed before its action runs, so an action that closes the same entry
    // again does not run twice.
    entry->open = false;
    entries_.erase(std::remove(entries_.begin(), entries_.end(), entry), entries_.end());
    if (entry->closeAction) entry->closeAction();
  }
  if (behavior.then) behavior.then();
}

void ProcessingDialogManager::closeOpen(ProcessingDialogKind kind) {
  // Closing erases from entries_, so the loop walks a copy.
  const auto entries = entries_;
  for (const auto& entry : entries) {
    if (entry->kind == kind) close(entry, CloseBehavior{});
  }
}

std::vector<ProcessingDialogManager::Entry> ProcessingDialogManager::openEntries() const { return entries_; }

}  // namespace vavuzav::context::logic
