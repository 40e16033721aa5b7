/*
 * Answers the view's requests without loading or showing anything. Load calls ignore their
 * arguments and share one helper for their result, while scene and dialog requests go through
 * EmptyOrders, which chooses the order by kind. Nothing is kept between calls, so none of them
 * depends on an earlier one.
 */
#include "vavuzav/view/empty/EmptyView.hpp"

#include "vavuzav/common/progress/ProgressManager.hpp"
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

ViewForLoading::ProgressPtr EmptyView::startInitialize() { return completed(); }

ViewForLoading::ProgressPtr EmptyView::changeAssetGroups(const std::vector<asset::AssetGroupKind>&,
                                                         const std::vector<asset::group::AssetGroup>&) {
  return completed();
}

ViewForLoading::ProgressPtr EmptyView::addAssetGroups(const std::vector<asset::group::AssetGroup>&) {
  return completed();
}

ViewForLoading::ProgressPtr EmptyView::addAssetToGroup(asset::AssetGroupKind,
                                                       const std::shared_ptr<asset::group::AssetPathCollectionBuilder>&,
                                                       const std::vector<asset::AssetGroupKind>&) {
  return completed();
}

// The returned pointer converts to the base order's pointer only where the inheritance is visible,
// so the empty order's full header must stay included.
ViewSceneOrderPtr EmptyView::setupNextScene(const ViewSceneKind& scene) { return EmptyOrders::sceneOrder(scene); }

ViewTransitionOrderPtr EmptyView::startTransition(const ViewTransitionKind&) {
  return std::make_shared<EmptyViewTransitionOrder>();
}

// Makes another object instead of returning the one from startTransition; the two differ only in
// identity.
ViewTransitionOrderPtr EmptyView::getTransition(const ViewTransitionKind&) {
  return std::make_shared<EmptyViewTransitionOrder>();
}

// The flag and the extra value have no effect on which order is made.
ViewDialogOrderPtr EmptyView::openDialog(const ViewDialogKind& dialog, bool, const std::any&) {
  return EmptyOrders::dialogOrder(dialog);
}

}  // namespace vavuzav::view::empty
