/*
 * Gives the view read access to the toast model inside a shared logic status, without copying: the
 * constructor takes a share of the status, and each read goes through it.
 */
#include "vavuzav/context/logic/ToastStatusPeek.hpp"

#include <utility>

#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/productionView/toast/ToastLogic.hpp"

namespace vavuzav::context::logic {

ToastStatusPeek::ToastStatusPeek(std::shared_ptr<const reproduce::LogicStatus> status) : status_(std::move(status)) {}

// The reference points into the status, so it is valid only while this object or another owner
// holds that status.
const productionView::toast::ToastLogic& ToastStatusPeek::toast() const { return status_->toastLogic; }

}  // namespace vavuzav::context::logic
