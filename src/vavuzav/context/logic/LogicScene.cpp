#include "vavuzav/context/logic/LogicScene.hpp"

#include <tuple>
#include <type_traits>
#include <utility>

#include "lang/Box.hpp"
#include "lang/Show.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneNextKind.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/remote/ApplicationVersionErrorResponse.hpp"
#include "vavuzav/context/remote/PreparationMaintenanceErrorResponse.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/payment/PlatformPurchaseFailureReason.hpp"
#include "vavuzav/scene/splash/SplashScene.hpp"

namespace vavuzav::context::logic {

namespace {

using common::data::scene::ChangeSceneNextKind;
using common::data::scene::SceneKind;

// The scene a transition ends in: the one SceneKind among its parameters.
const SceneKind* targetOf(const common::data::scene::TransitionKind& transition) {
  // Goes through the payload's parameters whatever the transition is, and picks by type at compile
  // time, so a new transition needs no case here. A boxed SceneKind is unwrapped. The pointer
  // leads into the transition and must not outlive it; null means that no parameter is a
  // SceneKind.
  return transition.visit([](const auto& payload) -> const SceneKind* {
    const SceneKind* found = nullptr;
    std::apply(
        [&](const auto&... xs) {
          auto pick = [&](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, SceneKind>) {
              found = &x;
            } else if constexpr (std::is_same_v<X, lang::Box<SceneKind>>) {
              found = &*x;
            }
          };
          (pick(xs), ...);
        },
        payload.tie());
    return found;
  });
}

}  // namespace

// The host is held by reference and must outlive the scene.
LogicScene::LogicScene(LogicSceneHost& host, std::shared_ptr<const SceneKind> kind, std::string name)
    : host_(host), note_({NoteTag::Scene}), kind_(std::move(kind)), name_(std::move(name)) {}

void LogicScene::internalChangeScene(const ChangeSceneNextKind& next) {
  if (const auto* s = next.getIf<ChangeSceneNextKind::Scene>()) {
    host_.changeState(host_.createScene(*s->value), nullptr);
  } else if (const auto* t = next.getIf<ChangeSceneNextKind::Transition>()) {
    // The target points into `next`, which lives for the whole call. A transition without a target
    // leaves the scene as it is.
    if (const SceneKind* target = targetOf(t->value)) host_.changeState(host_.createScene(*target), nullptr);
  } else {
    // The loading flows are not built: the change is written down and the
    // scene stays.
    note_.warning(toString() + " cannot run the loading " + lang::show(next));
  }
}

void LogicScene::notifyEvent(const SectionCommandRecord& record) {
  ++inputCount_;
  // The record is copied, so lastInput stays valid after the caller's record is gone; the next
  // input replaces it.
  lastInput_ = std::make_shared<const SectionCommandRecord>(record);
  // The back key's release closes the dialog on top, as a person's back
  // key does.
  if (const auto* back = record.c.getIf<SectionCommand::BackButton>()) {
    // With no dialog open, closeDialog returns false and the release has no further effect.
    if (back->value.value == 1) closeDialog();
  }
}

void SplashScene::notifyEvent(const SectionCommandRecord& record) {
  // The base runs first, so splash inputs are counted too and the back key still closes dialogs.
  LogicScene::notifyEvent(record);
  const auto* splash = record.c.getIf<SectionCommand::SplashView>();
  if (splash == nullptr) return;
  // Any splash view input leaves the splash; whether it was the tap only selects which next scene
  // is created.
  const bool tapped = splash->value == ::vavuzav::scene::splash::SplashViewInput::DisplayTapped;
  using Next = ::vavuzav::scene::splash::SplashScene;
  host_.changeState(host_.createScene(tapped ? Next::NEXT_SCENE_BY_TAPPED() : Next::NEXT_SCENE()), nullptr);
}

void LogicScene::openDialog(std::string kind, std::string message, std::function<void()> onClose) {
  // Logged before the strings are moved into the queue below, which leaves them unspecified.
  note_.log("dialog: " + kind + " " + message);
  ++openedDialogs_;
  dialogs_.push_back({std::move(kind), std::move(message), std::move(onClose)});
}

void LogicScene::openDialog(std::shared_ptr<const LogicDialog> dialog) {
  note_.log("dialog: " + dialog->kindName() + " " + dialog->message());
  ++openedDialogs_;
  // The texts are read once, at opening. The close action holds its own share of the dialog, so
  // the dialog lives until that action has run; it must not be null, as it is dereferenced
  // straight away.
  dialogs_.push_back({dialog->kindName(), dialog->message(), [dialog] { dialog->close(); }, dialog});
}

bool LogicScene::closeDialog() {
  if (dialogs_.empty()) return false;
  // The entry is moved out and erased before its action runs, because the action may itself open
  // or close dialogs and so change the vector. If A and B are open and closing A opens C, then B
  // and C remain, in that order.
  auto dialog = std::move(dialogs_.front());
  dialogs_.erase(dialogs_.begin());
  if (dialog.onClose) dialog.onClose();
  return true;
}

void LogicScene::openErrorDialog(std::shared_ptr<const common::error::DisplayableError> error, CloseAction onClose) {
  // A null error still opens the dialog, with an empty message.
  openDialog("Error", error ? error->description : std::string(), std::move(onClose));
}

void LogicScene::openPurchaseFailureDialog(const payment::PlatformPurchaseFailureReason& reason,
                                           std::function<void(lang::Int)> onClose) {
  // The queue's close actions take no argument, so the callback is wrapped and receives 0 however
  // the dialog is closed.
  openDialog("PurchaseFailure", lang::show(reason), [onClose = std::move(onClose)] {
    if (onClose) onClose(0);
  });
}

void LogicScene::openApplicationVersionErrorDialog(const remote::ApplicationVersionErrorResponse& response) {
  // No close action: closing this dialog only takes it off the queue. The same holds for the next
  // two.
  openDialog("ApplicationVersionError", response.message, nullptr);
}

void LogicScene::openPreparationMaintenanceErrorDialog(const remote::PreparationMaintenanceErrorResponse& response) {
  openDialog("PreparationMaintenanceError", response.message, nullptr);
}

void LogicScene::openTakeOverOldAccessErrorDialog(const std::shared_ptr<remote::RemoteError>& error) {
  openDialog("TakeOverOldAccessError", error ? error->description : std::string(), nullptr);
}

void LogicScene::changeSceneWithLoading(const common::data::scene::LoadingTaskKind& task,
                                        const common::data::scene::ChangeSceneBackKind& back) {
  // The loading flows are not built: the change is written down and the
  // scene stays.
  note_.warning(toString() + " cannot run the loading " + lang::show(task) + " (back stack " + lang::show(back) + ")");
}

// Replaces the current scene through the host; dialogs still open here are neither closed nor have
// their actions run by this call.
void LogicScene::gotoTitleScene() { host_.changeState(host_.createScene(SceneKind::Title{false}), nullptr); }

}  // namespace vavuzav::context::logic
