#pragma once
// The headless view's order for each view scene and dialog, picked by the
// constructor: a new object on every call.
#include <memory>
#include <string_view>

#include "vavuzav/view/ViewOrderTypes.hpp"

namespace vavuzav::view::empty {

class EmptySceneViewOrder;
class EmptyViewDialogOrder;

class EmptyOrders {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.empty.EmptyOrders";

  static std::shared_ptr<EmptySceneViewOrder> sceneOrder(const ViewSceneKind& scene);
  static std::shared_ptr<EmptyViewDialogOrder> dialogOrder(const ViewDialogKind& dialog);
};

}  // namespace vavuzav::view::empty
