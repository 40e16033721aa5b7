/*
 * Gives the dialog a close action that holds the flow weakly, so an open dialog does not keep it
 * alive; a flow gone, disposed or without parent is skipped.
 */
#include "vavuzav/context/logic/ProcessingFlowBase.hpp"

#include "jp/tenu/kabo/core/Gear.hpp"

namespace vavuzav::context::logic {

ProcessingDialogManager::Entry ProcessingFlowBase::open() {
  const std::weak_ptr<jp::tenu::kabo::core::GearHolder> self = weak_from_this();
  return processingDialogManager_->open(kind_, [self] {
    const auto alive = self.lock();
    if (!alive) return;
    auto& g = jp::tenu::kabo::core::Gear::getGear(*alive);
    if (!g.isDisposed() && g.parent()) g.removeFromParent();
  });
}

}  // namespace vavuzav::context::logic
