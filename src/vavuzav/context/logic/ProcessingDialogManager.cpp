#include "vavuzav/context/logic/ProcessingDialogManager.hpp"

#include <algorithm>

namespace vavuzav::context::logic {

ProcessingDialogManager::Entry ProcessingDialogManager::open(ProcessingDialogKind kind,
                                                             std::function<void()> closeAction) {
  auto entry = std::make_shared<ProcessingDialogEntry>(ProcessingDialogEntry{std::move(kind), std::move(closeAction)});
  entries_.push_back(entry);
  return entry;
}

void ProcessingDialogManager::close(const Entry& entry, const CloseBehavior& behavior) {
  if (entry && entry->open) {
    entry->open = false;
    entries_.erase(std::remove(entries_.begin(), entries_.end(), entry), entries_.end());
    if (entry->closeAction) entry->closeAction();
  }
  if (behavior.then) behavior.then();
}

std::vector<ProcessingDialogManager::Entry> ProcessingDialogManager::openEntries() const { return entries_; }

}  // namespace vavuzav::context::logic
