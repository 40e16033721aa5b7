#include "vavuzav/context/logic/ProcessingDialogBoard.hpp"

#include <algorithm>

#include "vavuzav/context/logic/ProcessingDialogManager.hpp"

namespace vavuzav::context::logic {

void ProcessingDialogBoard::add(const std::shared_ptr<ProcessingDialogManager>& manager) {
  std::erase_if(managers_, [](const auto& m) { return m.expired(); });
  managers_.push_back(manager);
}

void ProcessingDialogBoard::closeOpen(ProcessingDialogKind kind) {
  // A close action may register or drop managers: work on a copy.
  const auto managers = managers_;
  for (const auto& weak : managers) {
    if (const auto manager = weak.lock()) manager->closeOpen(kind);
  }
}

}  // namespace vavuzav::context::logic
