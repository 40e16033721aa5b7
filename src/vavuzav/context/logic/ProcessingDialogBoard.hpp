#pragma once
// The processing dialog managers below the root logic, so that the root
// logic can close their waiting dialogs when a service reports its failure
// to the root entrance instead of to the waiting flow (an id-token error):
// the player is shown the error, and the dialog would otherwise stay open
// for good. Managers register themselves when they run, if a board is
// above them.
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/context/logic/ProcessingDialogKind.hpp"

namespace vavuzav::context::logic {

class ProcessingDialogManager;

class ProcessingDialogBoard {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.ProcessingDialogBoard";
  void add(const std::shared_ptr<ProcessingDialogManager>& manager);
  // Closes the open dialogs of that kind of every manager still alive.
  void closeOpen(ProcessingDialogKind kind);

 private:
  std::vector<std::weak_ptr<ProcessingDialogManager>> managers_;
};

}  // namespace vavuzav::context::logic
