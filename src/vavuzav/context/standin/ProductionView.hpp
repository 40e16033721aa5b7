#pragma once
// The drawing view's stand-in: until the production view is built, the
// configuration's ProductionView answers as the headless view does (it
// draws nothing, and every scene, dialog and transition gets an order that
// does nothing), but keeps what a drawing view keeps of the loaded groups:
// their view assets, read and held for real in its asset layer
// (ViewAssetLayer, booked below it so that it finds the facade and the
// file reader), which its group changes and resets go to.
//
// With the trace on, each scene set-up, dialog and transition is one log
// line under the Scene category, so a person running the client without a
// display can follow it:
//   [ProductionView] setupNextScene Home -> EmptyHomeViewOrder
//   [ProductionView] openDialog GeneralDialog -> EmptyGeneralDialogViewOrder
//   [ProductionView] startTransition Slide(0,0,1,1,LeftToRight)
#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "lang/Option.hpp"
#include "vavuzav/view/ViewAssetLayer.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"

namespace vavuzav::context::standin {

class ProductionView final : public view::empty::EmptyView {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.standin.ProductionView";
  static constexpr std::string_view kTracePrefix = "[ProductionView] ";
  enum class Trace { Off, On };

  explicit ProductionView(Trace trace = Trace::Off, std::shared_ptr<view::ViewAssetLayer> assets = nullptr);
  // The trace the machine's settings ask for ("headless_view_trace": on).
  static Trace traceFromSettings();
  // The asset layer, or null (every load then completes at once).
  const std::shared_ptr<view::ViewAssetLayer>& assets() const noexcept { return assets_; }
  std::string toString() const override { return "ProductionView"; }

  ProgressPtr changeAssetGroups(const std::vector<asset::AssetGroupKind>& keep,
                                const std::vector<asset::group::AssetGroup>& add) override;
  ProgressPtr addAssetGroups(const std::vector<asset::group::AssetGroup>& groups) override;
  ProgressPtr addAssetToGroup(asset::AssetGroupKind group,
                              const std::shared_ptr<asset::group::AssetPathCollectionBuilder>& paths,
                              const std::vector<asset::AssetGroupKind>& related) override;
  void resetAssets(const std::vector<asset::AssetGroupKind>& keep) override;
  void reserveResetAssets(const std::vector<asset::AssetGroupKind>& keep) override;
  std::size_t loadedAssets(const std::vector<asset::group::AssetGroup>& groups) const override;

  view::ViewSceneOrderPtr setupNextScene(const view::ViewSceneKind& scene) override;
  view::ViewTransitionOrderPtr startTransition(const view::ViewTransitionKind& transition) override;
  void finishTransition() override;
  view::ViewDialogOrderPtr openDialog(const view::ViewDialogKind& dialog, bool flag, const std::any& extra) override;
  void closeDialog() override;

 private:
  void trace(const std::string& line);

  lang::Option<jp::tenu::util::Note> note_;  // present while the trace is on
  std::shared_ptr<view::ViewAssetLayer> assets_;
};

}  // namespace vavuzav::context::standin
