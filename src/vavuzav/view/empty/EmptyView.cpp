#include "vavuzav/view/empty/EmptyView.hpp"

#include <utility>

#include "jp/tenu/kabo/core/GearPreparationTool.hpp"

#include "vavuzav/NoteTag.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/view/ViewDialogKind.hpp"
#include "vavuzav/view/ViewSceneKind.hpp"
#include "vavuzav/view/ViewTransitionKind.hpp"
#include "vavuzav/view/empty/EmptyOrders.hpp"
#include "vavuzav/view/empty/EmptySceneViewOrder.hpp"
#include "vavuzav/view/empty/EmptyViewDialogOrder.hpp"
#include "vavuzav/view/empty/EmptyViewTransitionOrder.hpp"

namespace vavuzav::view::empty {
namespace {

ViewForLoading::ProgressPtr completed() { return common::progress::ProgressManager::createEmpty(); }

}  // namespace

EmptyView::EmptyView(EmptyViewTrace trace, std::shared_ptr<ViewAssetLayer> assets) : assets_(std::move(assets)) {
  if (trace == EmptyViewTrace::On) note_ = lang::Option<jp::tenu::util::Note>::some(jp::tenu::util::Note({NoteTag::Scene}));
  if (assets_) {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) { tool.bookChild(assets_); });
  }
}

EmptyViewTrace EmptyView::traceFromSettings() {
  const auto& value = config::setting::Settings::current().text(config::setting::SettingKey::HeadlessViewTrace);
  return value == "on" ? EmptyViewTrace::On : EmptyViewTrace::Off;
}

void EmptyView::trace(const std::string& line) {
  if (note_.isSome()) note_.get().log(std::string(kTracePrefix) + line);
}

ViewForLoading::ProgressPtr EmptyView::startInitialize() { return completed(); }

ViewForLoading::ProgressPtr EmptyView::changeAssetGroups(const std::vector<asset::AssetGroupKind>& keep,
                                                         const std::vector<asset::group::AssetGroup>& add) {
  return assets_ ? assets_->changeGroups(keep, add) : completed();
}

ViewForLoading::ProgressPtr EmptyView::addAssetGroups(const std::vector<asset::group::AssetGroup>& groups) {
  return assets_ ? assets_->addGroups(groups) : completed();
}

ViewForLoading::ProgressPtr EmptyView::addAssetToGroup(asset::AssetGroupKind group,
                                                       const std::shared_ptr<asset::group::AssetPathCollectionBuilder>& paths,
                                                       const std::vector<asset::AssetGroupKind>& related) {
  return assets_ ? assets_->addToGroup(group, paths, related) : completed();
}

void EmptyView::resetAssets(const std::vector<asset::AssetGroupKind>& keep) {
  if (assets_) assets_->reset(keep);
}

void EmptyView::reserveResetAssets(const std::vector<asset::AssetGroupKind>& keep) {
  if (assets_) assets_->reserveReset(keep);
}

std::size_t EmptyView::loadedAssets(const std::vector<asset::group::AssetGroup>& groups) const {
  return assets_ ? assets_->loaded(groups) : 0;
}

ViewSceneOrderPtr EmptyView::setupNextScene(const ViewSceneKind& scene) {
  auto order = EmptyOrders::sceneOrder(scene);
  trace("setupNextScene " + std::string(lang::constructorName(scene)) + " -> " + std::string(order->className()));
  return order;
}

ViewTransitionOrderPtr EmptyView::startTransition(const ViewTransitionKind& transition) {
  trace("startTransition " + lang::show(transition));
  return std::make_shared<EmptyViewTransitionOrder>();
}

void EmptyView::finishTransition() { trace("finishTransition"); }

ViewTransitionOrderPtr EmptyView::getTransition(const ViewTransitionKind&) {
  return std::make_shared<EmptyViewTransitionOrder>();
}

ViewDialogOrderPtr EmptyView::openDialog(const ViewDialogKind& dialog, bool, const std::any&) {
  auto order = EmptyOrders::dialogOrder(dialog);
  trace("openDialog " + std::string(lang::constructorName(dialog)) + " -> " + std::string(order->className()));
  return order;
}

void EmptyView::closeDialog() { trace("closeDialog"); }

}  // namespace vavuzav::view::empty
