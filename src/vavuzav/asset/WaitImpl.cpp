/*
 * Runs completion callbacks at most once, holding those added early in a dispatcher whose order
 * the constructor picks and calling late ones directly.
 */
#include "vavuzav/asset/WaitImpl.hpp"

#include <utility>

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset {

using jp::tenu::kabo::core::handler::AddBehaviorPreset;

WaitImpl::WaitImpl() : WaitImpl(AddBehaviorPreset::addHead) {}

WaitImpl::WaitImpl(AddBehaviorPreset addBehavior) : completedDispatcher_(addBehavior, true) {}

void WaitImpl::addCompleteHandler(std::function<void()> handler, lang::SourcePos pos) {
  if (disposed_) throw error::ClientError(8500, "已作废。");
  if (completed_) {
    handler();
    return;
  }
  completedDispatcher_.add(std::move(handler), std::move(pos));
}

void WaitImpl::executeComplete() {
  if (completed_) throw error::ClientError(8501, "已完成");
  // Set before the callbacks run, so one added from inside a running callback is called at once,
  // not queued.
  completed_ = true;
  if (!disposed_) completedDispatcher_.execute();
}

void WaitImpl::executeCompleteIfNotYet() {
  if (!completed_) executeComplete();
}

}  // namespace vavuzav::asset
