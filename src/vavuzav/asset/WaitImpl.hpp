#pragma once
// A one-shot completion wait: something completes once; callbacks added
// before run at completion, the newest first (WaitInOrderImpl: in the order
// added); callbacks added after run at once. A disposed wait refuses new
// callbacks (ClientError 8500) and never runs the pending ones. Completing
// twice is ClientError 8501.
#include <functional>
#include <string_view>

#include "jp/tenu/kabo/core/handler/AddBehaviorPreset.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/SourcePos.hpp"

namespace vavuzav::asset {

class WaitImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.WaitImpl";

  WaitImpl();
  virtual ~WaitImpl() = default;
  WaitImpl(const WaitImpl&) = delete;
  WaitImpl& operator=(const WaitImpl&) = delete;

  void addCompleteHandler(std::function<void()> handler, lang::SourcePos pos = lang::SourcePos::here());
  void executeComplete();
  void executeCompleteIfNotYet();
  void dispose() noexcept { disposed_ = true; }

  bool completed() const noexcept { return completed_; }
  bool disposed() const noexcept { return disposed_; }
  // How the pending list takes a callback: at the front for WaitImpl.
  jp::tenu::kabo::core::handler::AddBehaviorPreset getCompleteDispatcherAddBehavior() const noexcept {
    return completedDispatcher_.addBehavior();
  }

 protected:
  explicit WaitImpl(jp::tenu::kabo::core::handler::AddBehaviorPreset addBehavior);

 private:
  bool completed_ = false;
  bool disposed_ = false;
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> completedDispatcher_;
};

class WaitInOrderImpl final : public WaitImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.WaitInOrderImpl";
  WaitInOrderImpl() : WaitImpl(jp::tenu::kabo::core::handler::AddBehaviorPreset::addTail) {}
};

}  // namespace vavuzav::asset
