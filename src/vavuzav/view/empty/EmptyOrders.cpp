/*
 * Turns a scene or dialog kind into its empty order: the kind's constructor index selects a maker
 * function from a table, and calling it builds the object. The included table uses the aliases
 * declared above it, so it has to come after them.
 */
#include "vavuzav/view/empty/EmptyOrders.hpp"

#include <array>

#include "vavuzav/view/ViewDialogKind.hpp"
#include "vavuzav/view/ViewSceneKind.hpp"
#include "vavuzav/view/empty/EmptySceneViewOrder.hpp"
#include "vavuzav/view/empty/EmptyViewDialogOrder.hpp"

namespace vavuzav::view::empty {
namespace {

using SceneOrderPtr = std::shared_ptr<EmptySceneViewOrder>;
using DialogOrderPtr = std::shared_ptr<EmptyViewDialogOrder>;
using SceneOrderMaker = SceneOrderPtr (*)();
using DialogOrderMaker = DialogOrderPtr (*)();

#include "vavuzav/view/empty/EmptyOrdersTable.inc"

// Only the counts are compared. The entries must also stand in constructor order, since the index
// alone selects the maker.
static_assert(std::size(kSceneOrderMakers) == ViewSceneKind::kConstructors.size(),
              "data/empty_view_orders.txt names every view scene");
static_assert(std::size(kDialogOrderMakers) == ViewDialogKind::kConstructors.size(),
              "data/empty_view_orders.txt names every dialog");

}  // namespace

std::shared_ptr<EmptySceneViewOrder> EmptyOrders::sceneOrder(const ViewSceneKind& scene) {
  return kSceneOrderMakers[scene.index()]();
}

std::shared_ptr<EmptyViewDialogOrder> EmptyOrders::dialogOrder(const ViewDialogKind& dialog) {
  return kDialogOrderMakers[dialog.index()]();
}

}  // namespace vavuzav::view::empty
