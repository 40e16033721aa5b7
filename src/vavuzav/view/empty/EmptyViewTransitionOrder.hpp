#pragma once
// The headless view's transition order: nothing happens, lockInput gives a
// new key each time and unlockInput takes any key.
#include <string_view>

#include "vavuzav/view/ViewTransitionOrder.hpp"

namespace vavuzav::view::empty {

class EmptyViewTransitionOrder final : public ViewTransitionOrder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.empty.EmptyViewTransitionOrder";

  void progress(const platform::tween::TweenChangePart&) override {}
  common::lock::LockKeyRef lockInput() override;
  void unlockInput(const common::lock::LockKeyRef&) override {}
};

}  // namespace vavuzav::view::empty
