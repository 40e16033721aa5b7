#pragma once
// The base of the headless view's scene orders: every operation does
// nothing, lockInput gives a new key each time and unlockInput takes any
// key. Each view scene's empty order derives from it and differs only in
// its class name (data/empty_view_orders.txt).
#include <string_view>

#include "vavuzav/view/ViewSceneOrder.hpp"

namespace vavuzav::view::empty {

class EmptySceneViewOrder : public ViewSceneOrder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.empty.EmptySceneViewOrder";

  // The empty order's class, for the headless trace and tests.
  virtual std::string_view className() const = 0;

  void initializeInstantMessage() override {}
  void updateInstantMessageState(const SceneInstantMessageState&) override {}
  void activateViewScene() override {}
  void processFadeIn(const platform::tween::TweenChangePart&) override {}
  void processFadeOut(const platform::tween::TweenChangePart&) override {}
  common::lock::LockKeyRef lockInput() override;
  void unlockInput(const common::lock::LockKeyRef&) override {}
};

}  // namespace vavuzav::view::empty
