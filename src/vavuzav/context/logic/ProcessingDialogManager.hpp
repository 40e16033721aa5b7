#pragma once
// The processing dialogs of one part of the component tree: a dialog that
// covers the screen while the logic waits for an answer (a server call),
// with the input provider and the tree node under which the waiting
// entrances live.
//
//   auto entry = manager->open(ProcessingDialogKind::Connecting, nullptr);
//   auto d = manager->hookDispatcherProvider()->createHookDispatcher<C>(
//       [=](const In& input) { manager->dialogInputHandler<In>(entry, react, input); });
//   manager->serviceGear().addChild(d);
//
// An answer closes its entry's dialog (running the entry's own close action
// first) and then does what the reaction's close behaviour says.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"
#include "vavuzav/context/logic/ProcessingDialogKind.hpp"

namespace vavuzav::context::logic {

// How an answer closes its processing dialog.
struct CloseBehavior {
  // Close the dialog, then run the action.
  static CloseBehavior CloseThen(std::function<void()> action) { return CloseBehavior{std::move(action)}; }
  std::function<void()> then;
};

struct ProcessingDialogEntry {
  ProcessingDialogKind kind;
  std::function<void()> closeAction;
  bool open = true;
};

class ProcessingDialogManager : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.ProcessingDialogManager";
  using Entry = std::shared_ptr<ProcessingDialogEntry>;

  // Joins the root logic's board (ProcessingDialogBoard) when one is above.
  ProcessingDialogManager();

  // Shows a processing dialog; its close action (none allowed) runs when it
  // closes.
  Entry open(ProcessingDialogKind kind, std::function<void()> closeAction);
  // Closes the entry's dialog as the behaviour says. An entry closed
  // already is not closed again, but the behaviour's action still runs.
  void close(const Entry& entry, const CloseBehavior& behavior);
  // Closes every open dialog of that kind (each running its close action),
  // oldest first.
  void closeOpen(ProcessingDialogKind kind);
  // The answer for an open processing dialog: the reaction chooses how the
  // dialog closes.
  template <class In>
  void dialogInputHandler(const Entry& entry, const std::function<CloseBehavior(const In&)>& reaction,
                          const In& input) {
    close(entry, reaction(input));
  }

  // The input provider of the services this manager launches.
  const std::shared_ptr<input::HookDispatcherProvider>& hookDispatcherProvider() const {
    return hookDispatcherProvider_.get();
  }
  // Where the waiting entrances live.
  jp::tenu::kabo::core::Gear& serviceGear() { return gear; }
  // The dialogs open now, oldest first.
  std::vector<Entry> openEntries() const;
  std::string toString() const override { return "[ProcessingDialogManager]"; }

 private:
  jp::tenu::kabo::core::Absorb<input::HookDispatcherProvider> hookDispatcherProvider_{gear};
  std::vector<Entry> entries_;
};

}  // namespace vavuzav::context::logic
