/*
 * Gives the three empty orders their lockInput, which keeps no record of the key handed out.
 */
#include "vavuzav/view/empty/EmptySceneViewOrder.hpp"
#include "vavuzav/view/empty/EmptyViewDialogOrder.hpp"
#include "vavuzav/view/empty/EmptyViewTransitionOrder.hpp"

namespace vavuzav::view::empty {
namespace {

// Each call allocates, so two keys held at once differ by address.
common::lock::LockKeyRef newKey() { return std::make_shared<const common::lock::LockKey>(); }

}  // namespace

common::lock::LockKeyRef EmptySceneViewOrder::lockInput() { return newKey(); }
common::lock::LockKeyRef EmptyViewDialogOrder::lockInput() { return newKey(); }
common::lock::LockKeyRef EmptyViewTransitionOrder::lockInput() { return newKey(); }

}  // namespace vavuzav::view::empty
