#pragma once
// The order object of one dialog view. Its fade-out has no closing notice:
// the view goes with closeDialog. A dialog whose logic needs more of its
// view extends it.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/lock/LockKey.hpp"
#include "vavuzav/view/FocusableViewOrder.hpp"

namespace vavuzav::view {

class ViewDialogOrder : public FocusableViewOrder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.ViewDialogOrder";

  virtual void beforeFadeIn() = 0;
  virtual void updateFadeIn(lang::Int count, lang::Int total) = 0;
  virtual void afterFadeIn() = 0;
  virtual void beforeFadeOut() = 0;
  virtual void updateFadeOut(lang::Int count, lang::Int total) = 0;
  virtual common::lock::LockKeyRef lockInput() = 0;
  virtual void unlockInput(const common::lock::LockKeyRef& key) = 0;
};

}  // namespace vavuzav::view
