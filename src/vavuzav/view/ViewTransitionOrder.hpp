#pragma once
// The order object of one transition between scene views.
#include <string_view>

#include "platform/tween/TweenChangePart.hpp"
#include "vavuzav/common/lock/LockKey.hpp"

namespace vavuzav::view {

class ViewTransitionOrder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.ViewTransitionOrder";
  virtual ~ViewTransitionOrder() = default;

  virtual void progress(const platform::tween::TweenChangePart& part) = 0;
  virtual common::lock::LockKeyRef lockInput() = 0;
  virtual void unlockInput(const common::lock::LockKeyRef& key) = 0;
};

}  // namespace vavuzav::view
