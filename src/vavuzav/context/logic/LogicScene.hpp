#pragma once
// The scene the root logic runs while the scene's own logic is not built:
// it knows its kind, changes to the scene a change names, counts the inputs
// it is handed (keeping the latest, not all: a run of any length holds one),
// keeps every dialog opened on it (the first open one on top), and runs a
// dialog's close action when the dialog is closed (the back key's release
// closes the one on top). Each dialog is also
// written to the log ("dialog: <kind> <message>").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "vavuzav/context/SectionCommandRecordFwd.hpp"
#include "vavuzav/context/logic/ILogicScene.hpp"
#include "vavuzav/context/logic/LogicDialog.hpp"
#include "vavuzav/context/logic/LogicSceneHost.hpp"

namespace vavuzav::context::logic {

class LogicScene : public ILogicScene {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.LogicScene";

  struct OpenDialog {
    std::string kind;
    std::string message;
    std::function<void()> onClose;
    // The flow's dialog, for the dialogs a flow opened.
    std::shared_ptr<const LogicDialog> dialog;
  };

  // `kind` null: a scene without a kind, named `name`.
  LogicScene(LogicSceneHost& host, std::shared_ptr<const common::data::scene::SceneKind> kind, std::string name);

  const common::data::scene::SceneKind* sceneKind() const override { return kind_.get(); }
  std::string sceneName() const override { return name_; }
  void internalChangeScene(const common::data::scene::ChangeSceneNextKind& next) override;
  void sceneUpdate() override { ++steps_; }
  void notifyEvent(const SectionCommandRecord& record) override;
  void refreshShownData() override { ++refreshes_; }
  bool isMainLoop() const override { return mainLoop_; }
  void completeLeaveWait() override { leaveCompleted_ = true; }
  void disableHookDispatchers() override { dispatchersDisabled_ = true; }
  void openErrorDialog(std::shared_ptr<const common::error::DisplayableError> error, CloseAction onClose) override;
  void openPurchaseFailureDialog(const payment::PlatformPurchaseFailureReason& reason,
                                 std::function<void(lang::Int)> onClose) override;
  void openApplicationVersionErrorDialog(const remote::ApplicationVersionErrorResponse& response) override;
  void openPreparationMaintenanceErrorDialog(const remote::PreparationMaintenanceErrorResponse& response) override;
  void openTakeOverOldAccessErrorDialog(const std::shared_ptr<remote::RemoteError>& error) override;
  void openDialog(std::shared_ptr<const LogicDialog> dialog) override;
  void gotoTitleScene() override;
  void changeSceneWithLoading(const common::data::scene::LoadingTaskKind& task,
                              const common::data::scene::ChangeSceneBackKind& back) override;

  // Opens a dialog of a kind with its message and close action.
  void openDialog(std::string kind, std::string message, std::function<void()> onClose);
  // Closes the oldest open dialog and runs its close action; false when
  // none is open.
  bool closeDialog();

  const std::vector<OpenDialog>& dialogs() const noexcept { return dialogs_; }
  // How many dialogs were ever opened on the scene (closed ones included).
  lang::Int openedDialogs() const noexcept { return openedDialogs_; }
  // How many inputs reached the scene, and the latest (null before the
  // first).
  lang::Int inputCount() const noexcept { return inputCount_; }
  const SectionCommandRecord* lastInput() const noexcept { return lastInput_.get(); }
  lang::Int steps() const noexcept { return steps_; }
  lang::Int refreshes() const noexcept { return refreshes_; }
  bool leaveCompleted() const noexcept { return leaveCompleted_; }
  bool dispatchersDisabled() const noexcept { return dispatchersDisabled_; }
  void setMainLoop(bool mainLoop) noexcept { mainLoop_ = mainLoop; }
  std::string toString() const override { return "[" + name_ + "]"; }

 protected:
  LogicSceneHost& host_;

 private:
  jp::tenu::util::Note note_;
  std::shared_ptr<const common::data::scene::SceneKind> kind_;
  std::string name_;
  std::vector<OpenDialog> dialogs_;
  lang::Int openedDialogs_ = 0;
  lang::Int inputCount_ = 0;
  // Held apart, so that files including this header need not the input
  // vocabulary's definitions.
  std::shared_ptr<const SectionCommandRecord> lastInput_;
  lang::Int steps_ = 0;
  lang::Int refreshes_ = 0;
  bool mainLoop_ = true;
  bool leaveCompleted_ = false;
  bool dispatchersDisabled_ = false;
};

// The first scene of every start, until a snapshot is put in place.
class LogicInitialize final : public LogicScene {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.LogicInitialize";
  explicit LogicInitialize(LogicSceneHost& host) : LogicScene(host, nullptr, "LogicInitialize") {}
};

// The splash screen an Initialize snapshot starts with. It ends on its
// view's input: by itself (DisplayCompleted) in the company logo scene
// CompanyLogo(false), tapped (DisplayTapped) in CompanyLogo(true).
class SplashScene final : public LogicScene {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.logic.SplashScene";
  explicit SplashScene(LogicSceneHost& host) : LogicScene(host, nullptr, "SplashScene") {}
  void notifyEvent(const SectionCommandRecord& record) override;
};

}  // namespace vavuzav::context::logic
