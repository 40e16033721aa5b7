#pragma once
// A flow that runs one service behind a processing dialog: it opens the
// dialog (whose closing removes the flow from its parent), starts the
// service with an entrance that lives under the dialog manager, and lets
// the manager close the dialog as each answer's reaction says.
//
//   startService<SectionCommand_::GetIdToken>(
//       [this](const GetIdTokenInput& in) { return CloseBehavior::CloseThen(...); },
//       [this](const auto& dispatcher) { achievement_->getIdToken(dispatcher); });
//
// The entrance outlives the flow: an answer that comes after the flow has
// gone still closes the dialog but reaches nothing else.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"
#include "vavuzav/context/logic/ProcessingDialogKind.hpp"
#include "vavuzav/context/logic/ProcessingDialogManager.hpp"

namespace vavuzav::context::logic {

class ProcessingFlowBase : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  explicit ProcessingFlowBase(ProcessingDialogKind kind) : kind_(kind) {}

  // Opens the flow's dialog; closing it removes the flow from its parent.
  ProcessingDialogManager::Entry open();

  // Opens the dialog and, while the manager's dispatcher provider is
  // alive, starts the service with an entrance for the constructor C
  // whose inputs the manager answers through `handler`. With the provider
  // gone nothing is started and the dialog stays as opened.
  template <class C>
  void startService(std::function<CloseBehavior(const input::DispatcherInput<C>&)> handler,
                    const std::function<void(const std::shared_ptr<input::HookDispatcher<C>>&)>& start) {
    using In = input::DispatcherInput<C>;
    auto entry = open();
    auto& manager = *processingDialogManager_;
    const auto& provider = manager.hookDispatcherProvider();
    if (!provider || !provider->isAlive()) return;
    const std::weak_ptr<jp::tenu::kabo::core::GearHolder> self = weak_from_this();
    const std::function<CloseBehavior(const In&)> reaction = [self, handler = std::move(handler)](const In& in) {
      if (const auto alive = self.lock(); alive && !jp::tenu::kabo::core::Gear::getGear(*alive).isDisposed()) return handler(in);
      return CloseBehavior{};
    };
    // Held weakly: the manager holds the entrance below it.
    const std::weak_ptr<ProcessingDialogManager> weakManager = processingDialogManager_.get();
    auto dispatcher = provider->template createHookDispatcher<C>([weakManager, entry, reaction](const In& in) {
      if (const auto m = weakManager.lock()) m->dialogInputHandler<In>(entry, reaction, in);
    });
    manager.serviceGear().addChild(dispatcher);
    start(dispatcher);
  }

  ProcessingDialogKind kind() const noexcept { return kind_; }

 protected:
  jp::tenu::kabo::core::Absorb<ProcessingDialogManager> processingDialogManager_{gear};

 private:
  ProcessingDialogKind kind_;
};

}  // namespace vavuzav::context::logic
