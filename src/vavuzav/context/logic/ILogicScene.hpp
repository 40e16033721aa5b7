#pragma once
// A logic scene as the root logic sees it: the current scene of the game
// logic, a child of the root logic from the change that makes it current
// until the change after the next one disposes it.
//
// The root logic asks a scene for its kind, steps it, hands it every input
// it does not take itself, lets it change to the next scene and opens on it
// the dialogs of failures and day changes; a dialog's close action runs when
// the player closes it.
#include <functional>
#include <memory>
#include <string>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/common/error/DisplayableError.hpp"
#include "vavuzav/context/SectionCommandRecordFwd.hpp"

namespace vavuzav::common::data::scene {
struct SceneKind;
struct ChangeSceneNextKind;
struct ChangeSceneBackKind;
struct LoadingTaskKind;
}  // namespace vavuzav::common::data::scene
namespace vavuzav::context::remote {
struct ApplicationVersionErrorResponse;
struct PreparationMaintenanceErrorResponse;
class RemoteError;
}  // namespace vavuzav::context::remote
namespace vavuzav::payment {
struct PlatformPurchaseFailureReason;
}

namespace vavuzav::context::logic {

class LogicDialog;

class ILogicScene : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  // Null for the scenes without a kind (the start placeholder, the splash).
  virtual const common::data::scene::SceneKind* sceneKind() const = 0;
  // The scene's name in traces: the kind's constructor, else the class.
  virtual std::string sceneName() const = 0;
  // Go on to the next scene (or transition, or loading).
  virtual void internalChangeScene(const common::data::scene::ChangeSceneNextKind& next) = 0;
  // One logic step of the scene.
  virtual void sceneUpdate() = 0;
  // Every input the root logic does not take itself, unchanged.
  virtual void notifyEvent(const SectionCommandRecord& record) = 0;
  // The player data changed under the scene.
  virtual void refreshShownData() = 0;
  // Whether the scene runs its main loop (no flow of its own under way).
  virtual bool isMainLoop() const = 0;
  // Leaving: the scene's leave signal completes (once) and its input
  // dispatchers stop taking inputs.
  virtual void completeLeaveWait() = 0;
  virtual void disableHookDispatchers() = 0;

  // Dialogs the root logic opens on the current scene.
  using CloseAction = std::function<void()>;
  virtual void openErrorDialog(std::shared_ptr<const common::error::DisplayableError> error, CloseAction onClose) = 0;
  virtual void openPurchaseFailureDialog(const payment::PlatformPurchaseFailureReason& reason,
                                         std::function<void(lang::Int)> onClose) = 0;
  virtual void openApplicationVersionErrorDialog(const remote::ApplicationVersionErrorResponse& response) = 0;
  virtual void openPreparationMaintenanceErrorDialog(const remote::PreparationMaintenanceErrorResponse& response) = 0;
  virtual void openTakeOverOldAccessErrorDialog(const std::shared_ptr<remote::RemoteError>& error) = 0;
  // A dialog a flow of the scene's tree opens on it.
  virtual void openDialog(std::shared_ptr<const LogicDialog> dialog) = 0;
  virtual void gotoTitleScene() = 0;
  // Runs a loading task, then the scene it leads to, with the back-stack rule.
  virtual void changeSceneWithLoading(const common::data::scene::LoadingTaskKind& task,
                                      const common::data::scene::ChangeSceneBackKind& back) = 0;
};

using ILogicScenePtr = std::shared_ptr<ILogicScene>;

}  // namespace vavuzav::context::logic
