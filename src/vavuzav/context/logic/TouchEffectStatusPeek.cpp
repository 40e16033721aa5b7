/*
 * Gives the view read access to the touch-effect model inside a shared logic status, so what the
 * view reads is the live record and not a copy.
 */
#include "vavuzav/context/logic/TouchEffectStatusPeek.hpp"

#include <utility>

#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/productionView/touchEffect/TouchEffectLogic.hpp"

namespace vavuzav::context::logic {

TouchEffectStatusPeek::TouchEffectStatusPeek(std::shared_ptr<const reproduce::LogicStatus> status)
    : status_(std::move(status)) {}

// The reference stays valid only as long as some owner, such as this object, holds the status.
const productionView::touchEffect::TouchEffectLogic& TouchEffectStatusPeek::touchEffect() const {
  return status_->touchEffectLogic;
}

}  // namespace vavuzav::context::logic
