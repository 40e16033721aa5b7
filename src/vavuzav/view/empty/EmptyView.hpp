#pragma once
// The headless view: draws nothing and answers every request at once. It
// has no fields and takes no injected service: every load is complete when
// asked for, resets do nothing, every scene, dialog and transition gets an
// order object that does nothing (a new one each call), and it never sends
// an input, so the logic runs from start to end without a display.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/view/View.hpp"

namespace vavuzav::view::empty {

class EmptyView : public View {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.empty.EmptyView";

  EmptyView() = default;

  std::string toString() const override { return "EmptyView"; }

  // ViewForLoading: a new, already complete progress for every load.
  ProgressPtr startInitialize() override;
  ProgressPtr changeAssetGroups(const std::vector<asset::AssetGroupKind>& keep,
                                const std::vector<asset::group::AssetGroup>& add) override;
  ProgressPtr addAssetGroups(const std::vector<asset::group::AssetGroup>& groups) override;
  ProgressPtr addAssetToGroup(asset::AssetGroupKind group,
                              const std::shared_ptr<asset::group::AssetPathCollectionBuilder>& paths,
                              const std::vector<asset::AssetGroupKind>& related) override;
  void resetAssets(const std::vector<asset::AssetGroupKind>&) override {}

  // ViewForLogic.
  ViewSceneOrderPtr setupNextScene(const ViewSceneKind& scene) override;
  void deactivatePreviousScene() override {}
  ViewTransitionOrderPtr startTransition(const ViewTransitionKind& transition) override;
  void finishTransition() override {}
  ViewDialogOrderPtr openDialog(const ViewDialogKind& dialog, bool flag, const std::any& extra) override;
  void closeDialog() override {}
  void reserveResetAssets(const std::vector<asset::AssetGroupKind>&) override {}
  // Sends nothing on the entrance: no input ever comes from this view.
  void startBattleTexturePacking(const context::input::HookEntrancePtr<loading::battle::BattleStartViewInput>&,
                                 const std::any&) override {}
  void initializeTouchEffect(const std::shared_ptr<const TouchEffectPeek>&) override {}
  void initializeToast(const std::shared_ptr<const ToastPeek>&) override {}
  void notifyActivated() override {}
  void notifyUnActivated() override {}
  void notifyScreenSizeChanged() override {}
  void enableBackButtonDefaultBahavior() override {}
  void disableBackButtonDefaultBahavior() override {}

  // View.
  void setContext(const std::shared_ptr<platform::display::DisplayNode>&) override {}
  void asyncUpdate() override {}
  void earlyUpdate() override {}
  void draw(lang::Int) override {}
  void debugDraw(lang::Int) override {}
  ViewTransitionOrderPtr getTransition(const ViewTransitionKind& transition) override;
};

}  // namespace vavuzav::view::empty
