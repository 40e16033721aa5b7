#pragma once
// The order object of one scene view, kept by its logic scene for as long
// as the scene lasts. A scene whose logic needs more of its view extends it.
#include <string_view>

#include "platform/tween/TweenChangePart.hpp"
#include "vavuzav/common/lock/LockKey.hpp"
#include "vavuzav/view/FocusableViewOrder.hpp"

namespace vavuzav::view {

class ViewSceneOrder : public FocusableViewOrder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.ViewSceneOrder";

  virtual void activateViewScene() = 0;
  virtual void processFadeIn(const platform::tween::TweenChangePart& part) = 0;
  virtual void processFadeOut(const platform::tween::TweenChangePart& part) = 0;
  // Blocks touches to the scene view until the key comes back.
  virtual common::lock::LockKeyRef lockInput() = 0;
  virtual void unlockInput(const common::lock::LockKeyRef& key) = 0;
};

}  // namespace vavuzav::view
