#pragma once
// What the root logic and everything below it (scenes, dialogs, transitions)
// may ask of the view. The logic drives the presentation only through these
// calls and the order objects they hand back; whatever the view has to tell
// the logic arrives as inputs through an entrance of the hook, so it is
// logged and replays like every other input. No call fails or waits.
#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/loading/battle/BattleStartViewInput.hpp"
#include "vavuzav/view/ToastPeek.hpp"
#include "vavuzav/view/TouchEffectPeek.hpp"
#include "vavuzav/view/ViewOrderTypes.hpp"

namespace vavuzav::view {

class ViewForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.ViewForLogic";
  virtual ~ViewForLogic() = default;

  // Prepares the next scene's view from the kind and its peek; the logic
  // scene keeps the order while it lasts.
  virtual ViewSceneOrderPtr setupNextScene(const ViewSceneKind& scene) = 0;
  // Ends the view of the scene that was current before the latest
  // setupNextScene.
  virtual void deactivatePreviousScene() = 0;
  virtual ViewTransitionOrderPtr startTransition(const ViewTransitionKind& transition) = 0;
  virtual void finishTransition() = 0;
  // The flag and the extra value belong to the dialog's logic.
  virtual ViewDialogOrderPtr openDialog(const ViewDialogKind& dialog, bool flag, const std::any& extra) = 0;
  virtual void closeDialog() = 0;
  // Keeps the listed groups' view assets and releases every other group,
  // also those set aside by reserveResetAssets.
  virtual void resetAssets(const std::vector<asset::AssetGroupKind>& keep) = 0;
  // Keeps the listed groups current and sets the others aside until the
  // next resetAssets.
  virtual void reserveResetAssets(const std::vector<asset::AssetGroupKind>& keep) = 0;
  // Packs the textures a battle needs; the view reports its progress and
  // completion on the entrance.
  virtual void startBattleTexturePacking(
      const context::input::HookEntrancePtr<loading::battle::BattleStartViewInput>& entrance, const std::any& data) = 0;
  virtual void initializeTouchEffect(const std::shared_ptr<const TouchEffectPeek>& touchEffect) = 0;
  virtual void initializeToast(const std::shared_ptr<const ToastPeek>& toast) = 0;
  virtual void notifyActivated() = 0;
  virtual void notifyUnActivated() = 0;
  virtual void notifyScreenSizeChanged() = 0;
  // The platform handles the hardware back key itself; the logic hears
  // nothing of it.
  virtual void enableBackButtonDefaultBahavior() = 0;
  // The back key reaches the logic as BackButton inputs instead.
  virtual void disableBackButtonDefaultBahavior() = 0;
};

}  // namespace vavuzav::view
