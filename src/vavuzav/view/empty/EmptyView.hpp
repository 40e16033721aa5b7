#pragma once
// The headless view: draws nothing and answers every request at once. Every
// load is complete when asked for (given an asset layer, ViewAssetLayer,
// its group changes and resets go to that layer, which loads for real), every scene, dialog and transition gets
// an order object that does nothing (a new one each call), and it never
// sends an input, so the logic runs from start to end without a display.
//
// With the trace on, each scene set-up, dialog and transition is one log
// line under the Scene category, so a person running the client headless
// can follow it:
//   [EmptyView] setupNextScene Home -> EmptyHomeViewOrder
//   [EmptyView] openDialog GeneralDialog -> EmptyGeneralDialogViewOrder
//   [EmptyView] startTransition Slide(0,0,1,1,LeftToRight)
#include <memory>
#include <string_view>

#include "jp/tenu/util/Note.hpp"
#include "lang/Option.hpp"
#include "vavuzav/view/View.hpp"
#include "vavuzav/view/ViewAssetLayer.hpp"

namespace vavuzav::view::empty {

enum class EmptyViewTrace { Off, On };

class EmptyView : public View {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.empty.EmptyView";
  static constexpr std::string_view kTracePrefix = "[EmptyView] ";

  explicit EmptyView(EmptyViewTrace trace = EmptyViewTrace::Off, std::shared_ptr<ViewAssetLayer> assets = nullptr);
  // The asset layer, or null.
  const std::shared_ptr<ViewAssetLayer>& assets() const noexcept { return assets_; }
  // The trace the machine's settings ask for ("headless_view_trace": on).
  static EmptyViewTrace traceFromSettings();

  std::string toString() const override { return "EmptyView"; }

  // ViewForLoading: a new, already complete progress for every load.
  ProgressPtr startInitialize() override;
  ProgressPtr changeAssetGroups(const std::vector<asset::AssetGroupKind>& keep,
                                const std::vector<asset::group::AssetGroup>& add) override;
  ProgressPtr addAssetGroups(const std::vector<asset::group::AssetGroup>& groups) override;
  ProgressPtr addAssetToGroup(asset::AssetGroupKind group,
                              const std::shared_ptr<asset::group::AssetPathCollectionBuilder>& paths,
                              const std::vector<asset::AssetGroupKind>& related) override;
  void resetAssets(const std::vector<asset::AssetGroupKind>& keep) override;
  std::size_t loadedAssets(const std::vector<asset::group::AssetGroup>& groups) const override;

  // ViewForLogic.
  ViewSceneOrderPtr setupNextScene(const ViewSceneKind& scene) override;
  void deactivatePreviousScene() override {}
  ViewTransitionOrderPtr startTransition(const ViewTransitionKind& transition) override;
  void finishTransition() override;
  ViewDialogOrderPtr openDialog(const ViewDialogKind& dialog, bool flag, const std::any& extra) override;
  void closeDialog() override;
  void reserveResetAssets(const std::vector<asset::AssetGroupKind>& keep) override;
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
  void setContext(const std::shared_ptr<platform::display::DisplayContainer>&) override {}
  void asyncUpdate() override {}
  void earlyUpdate() override {}
  void draw(lang::Int) override {}
  void debugDraw(lang::Int) override {}
  ViewTransitionOrderPtr getTransition(const ViewTransitionKind& transition) override;

 private:
  void trace(const std::string& line);

  lang::Option<jp::tenu::util::Note> note_;  // present while the trace is on
  std::shared_ptr<ViewAssetLayer> assets_;
};

}  // namespace vavuzav::view::empty
