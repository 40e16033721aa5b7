#pragma once
// The toasts' and touch effects' logic over their records in the logic
// status, one step per logic step and one call per input. A toast fades
// in, shows and fades out (kFadeFrames, kShowFrames, kFadeFrames steps);
// the next queued one starts when the shown one is gone, not while the
// queue is paused (a toast already on screen plays out). The headless
// client has no toast to draw: a toast that starts is told as one line.
// A touch starts, drags and ends the effect's state and counts as one
// touch effect; the playheads count frames for the view to draw from.
#include <functional>
#include <string>

#include "lang/Int.hpp"
#include "vavuzav/productionView/toast/ToastInput.hpp"
#include "vavuzav/productionView/toast/ToastLogicFwd.hpp"
#include "vavuzav/productionView/touchEffect/TouchEffectInputFwd.hpp"
#include "vavuzav/productionView/touchEffect/TouchEffectLogicFwd.hpp"
#include "vavuzav/ui/component/toast/ToastKindFwd.hpp"

namespace vavuzav::context::logic {

struct ToastSteps {
  static constexpr lang::Int kFadeFrames = 10;
  static constexpr lang::Int kShowFrames = 120;
  // Told of each toast as it starts.
  using Shown = std::function<void(const ui::component::toast::ToastKind&)>;
  static void update(productionView::toast::ToastLogic& toast, const Shown& shown);
  // Skip: the toast on screen fades out at once.
  static void viewInput(productionView::toast::ToastLogic& toast, const productionView::toast::ToastInput& input);
  // The line a toast is told by.
  static std::string text(const ui::component::toast::ToastKind& kind);
};

struct TouchEffectSteps {
  static constexpr lang::Int kRippleFrames = 20;
  static void update(productionView::touchEffect::TouchEffectLogic& effect);
  // True for the start of a touch (a new effect).
  static bool viewInput(productionView::touchEffect::TouchEffectLogic& effect,
                        const productionView::touchEffect::TouchEffectInput& input);
};

}  // namespace vavuzav::context::logic
