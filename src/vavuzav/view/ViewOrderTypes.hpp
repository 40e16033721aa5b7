#pragma once
// Names the view contract's interfaces pass around, declared without their
// (heavy) definitions: the view vocabulary and the order objects.
#include <memory>

namespace vavuzav::view {

struct ViewSceneKind;
struct ViewDialogKind;
struct ViewTransitionKind;

class ViewSceneOrder;
class ViewDialogOrder;
class ViewTransitionOrder;

using ViewSceneOrderPtr = std::shared_ptr<ViewSceneOrder>;
using ViewDialogOrderPtr = std::shared_ptr<ViewDialogOrder>;
using ViewTransitionOrderPtr = std::shared_ptr<ViewTransitionOrder>;

}  // namespace vavuzav::view
