/*
 * Answers view calls with orders from the empty view family, while group loads and resets go to an
 * optional asset layer. Without that layer, loads fall back to the empty view's own progress,
 * resets do nothing and the loaded count is 0. Scene, dialog and transition calls also write a
 * trace line when a note was made at construction, so tracing is fixed for the view's lifetime.
 */
#include "vavuzav/context/standin/ProductionView.hpp"

#include <utility>

#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "lang/Show.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/view/ViewDialogKind.hpp"
#include "vavuzav/view/ViewSceneKind.hpp"
#include "vavuzav/view/ViewTransitionKind.hpp"
#include "vavuzav/view/empty/EmptyOrders.hpp"
#include "vavuzav/view/empty/EmptySceneViewOrder.hpp"
#include "vavuzav/view/empty/EmptyViewDialogOrder.hpp"

namespace vavuzav::context::standin {

ProductionView::ProductionView(Trace trace, std::shared_ptr<view::ViewAssetLayer> assets) : assets_(std::move(assets)) {
  if (trace == Trace::On) note_ = lang::Option<jp::tenu::util::Note>::some(jp::tenu::util::Note({NoteTag::Scene}));
  if (assets_) {
    // The layer is booked as a child when the gear is prepared, and the null check around this
    // keeps a missing layer from being booked.
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) { tool.bookChild(assets_); });
  }
}

// The match is exact: "on" turns the trace on, while "On", "true" or an empty text leaves it off.
ProductionView::Trace ProductionView::traceFromSettings() {
  const auto& value = config::setting::Settings::current().text(config::setting::SettingKey::HeadlessViewTrace);
  return value == "on" ? Trace::On : Trace::Off;
}

// Callers build the line before this check, so its text is put together even with the trace off.
void ProductionView::trace(const std::string& line) {
  if (note_.isSome()) note_.get().log(std::string(kTracePrefix) + line);
}

view::ViewForLoading::ProgressPtr ProductionView::changeAssetGroups(const std::vector<asset::AssetGroupKind>& keep,
                                                                    const std::vector<asset::group::AssetGroup>& add) {
  return assets_ ? assets_->changeGroups(keep, add) : EmptyView::changeAssetGroups(keep, add);
}

view::ViewForLoading::ProgressPtr ProductionView::addAssetGroups(const std::vector<asset::group::AssetGroup>& groups) {
  return assets_ ? assets_->addGroups(groups) : EmptyView::addAssetGroups(groups);
}

// The related groups matter to the layer and the fallback alike, so both get the arguments
// unchanged.
view::ViewForLoading::ProgressPtr ProductionView::addAssetToGroup(
    asset::AssetGroupKind group, const std::shared_ptr<asset::group::AssetPathCollectionBuilder>& paths,
    const std::vector<asset::AssetGroupKind>& related) {
  return assets_ ? assets_->addToGroup(group, paths, related) : EmptyView::addAssetToGroup(group, paths, related);
}

void ProductionView::resetAssets(const std::vector<asset::AssetGroupKind>& keep) {
  if (assets_) assets_->reset(keep);
}

void ProductionView::reserveResetAssets(const std::vector<asset::AssetGroupKind>& keep) {
  if (assets_) assets_->reserveReset(keep);
}

std::size_t ProductionView::loadedAssets(const std::vector<asset::group::AssetGroup>& groups) const {
  return assets_ ? assets_->loaded(groups) : 0;
}

// The order is made first because the trace line names its class. The scene is logged by
// constructor name alone, without its arguments, whereas a transition is shown in full.
view::ViewSceneOrderPtr ProductionView::setupNextScene(const view::ViewSceneKind& scene) {
  auto order = view::empty::EmptyOrders::sceneOrder(scene);
  trace("setupNextScene " + std::string(lang::constructorName(scene)) + " -> " + std::string(order->className()));
  return order;
}

view::ViewTransitionOrderPtr ProductionView::startTransition(const view::ViewTransitionKind& transition) {
  trace("startTransition " + lang::show(transition));
  return EmptyView::startTransition(transition);
}

void ProductionView::finishTransition() { trace("finishTransition"); }

// The flag and the extra value are left unnamed because they have no effect here: the dialog kind
// alone picks the order.
view::ViewDialogOrderPtr ProductionView::openDialog(const view::ViewDialogKind& dialog, bool,
                                                    const std::any&) {
  auto order = view::empty::EmptyOrders::dialogOrder(dialog);
  trace("openDialog " + std::string(lang::constructorName(dialog)) + " -> " + std::string(order->className()));
  return order;
}

void ProductionView::closeDialog() { trace("closeDialog"); }

}  // namespace vavuzav::context::standin
