#pragma once
// The headless view's dialog order: every operation does nothing, lockInput
// gives a new key each time and unlockInput takes any key. The empty order
// of each dialog derives from it and differs only in its class name.
#include <string_view>

#include "vavuzav/view/ViewDialogOrder.hpp"

namespace vavuzav::view::empty {

class EmptyViewDialogOrder : public ViewDialogOrder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.empty.EmptyViewDialogOrder";

  // The empty order's class, for the headless trace and tests.
  virtual std::string_view className() const { return "EmptyViewDialogOrder"; }

  void initializeInstantMessage() override {}
  void updateInstantMessageState(const SceneInstantMessageState&) override {}
  void beforeFadeIn() override {}
  void updateFadeIn(lang::Int, lang::Int) override {}
  void afterFadeIn() override {}
  void beforeFadeOut() override {}
  void updateFadeOut(lang::Int, lang::Int) override {}
  common::lock::LockKeyRef lockInput() override;
  void unlockInput(const common::lock::LockKeyRef&) override {}
};

}  // namespace vavuzav::view::empty
