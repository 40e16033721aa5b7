/*
 * Advances toasts and touch effects by one logic step per update and applies view inputs to them,
 * all in records the caller owns; nothing is kept here between calls. A toast moves from the queue
 * through FadeIn, Show and FadeOut to None, each state carrying the toast and its step count. A
 * touch goes from Touching to Dragging and back to None, while its ripple counts separately and
 * plays on after the touch ends.
 */
#include "vavuzav/context/logic/ToastSteps.hpp"

#include <utility>

#include "lang/Option.hpp"

#include "vavuzav/productionView/toast/ToastLogic.hpp"
#include "vavuzav/productionView/touchEffect/TouchEffectInput.hpp"
#include "vavuzav/productionView/touchEffect/TouchEffectLogic.hpp"
#include "vavuzav/ui/component/toast/ToastKind.hpp"

namespace vavuzav::context::logic {

namespace {
using productionView::toast::ToastState;
using ui::component::toast::ToastKind;
}  // namespace

std::string ToastSteps::text(const ToastKind& kind) {
  if (const auto* mission = kind.getIf<ToastKind::Mission>()) {
    return mission->p2.empty() ? mission->p1 : mission->p1 + " " + mission->p2;
  }
  return kind.toString();
}

// One call makes at most one transition. A toast dequeued at step 0 is in Show at step 10, in
// FadeOut at 130 and None at 140; the next one starts at step 141 at the earliest.
void ToastSteps::update(productionView::toast::ToastLogic& toast, const Shown& shown) {
  auto& state = toast.state;
  if (auto* in = state.getIf<ToastState::FadeIn>()) {
    // The toast is moved into the new state before the assignment destroys the old one, so the
    // pointer into the old state must not be used afterwards.
    if (++in->p1 >= kFadeFrames) state = ToastState::Show{std::move(in->p0), 0};
    return;
  }
  if (auto* show = state.getIf<ToastState::Show>()) {
    if (++show->p1 >= kShowFrames) state = ToastState::FadeOut{std::move(show->p0), 0};
    return;
  }
  if (auto* out = state.getIf<ToastState::FadeOut>()) {
    if (++out->p1 >= kFadeFrames) state = ToastState::None{};
    return;
  }
  // Reached only in None, so a pause holds back the next toast but not the running one.
  if (toast.isPause || toast.queue.empty()) return;
  ToastKind next = std::move(toast.queue.front());
  toast.queue.erase(toast.queue.begin());
  // The callback must come before the move below, which empties the toast; an empty callback is
  // skipped.
  if (shown) shown(next);
  state = ToastState::FadeIn{std::move(next), 0};
}

void ToastSteps::viewInput(productionView::toast::ToastLogic& toast, const productionView::toast::ToastInput&) {
  // Skip, the one input: what is on screen leaves now.
  auto& state = toast.state;
  // A toast skipped at any point of its fade-in still gets the full 10 fade-out steps. In FadeOut
  // or None nothing changes, and the queue is left alone.
  if (auto* in = state.getIf<ToastState::FadeIn>()) {
    state = ToastState::FadeOut{std::move(in->p0), 0};
  } else if (auto* show = state.getIf<ToastState::Show>()) {
    state = ToastState::FadeOut{std::move(show->p0), 0};
  }
}

void TouchEffectSteps::update(productionView::touchEffect::TouchEffectLogic& effect) {
  using State = productionView::touchEffect::TouchEffectState;
  if (auto* touching = effect.state.getIf<State::Touching>()) ++touching->p1;
  if (auto* dragging = effect.state.getIf<State::Dragging>()) ++dragging->p1;
  auto& ripple = effect.ripplePlayhead;
  // The frame advances only while playing: after a begin, the 20th update brings it to 20 and
  // stops it.
  if (ripple.isPlaying && ++ripple.currentFrame >= ripple.totalframe) ripple.isPlaying = false;
}

bool TouchEffectSteps::viewInput(productionView::touchEffect::TouchEffectLogic& effect,
                                 const productionView::touchEffect::TouchEffectInput& input) {
  using In = productionView::touchEffect::TouchEffectInput;
  using State = productionView::touchEffect::TouchEffectState;
  // A begin takes over whatever touch was held and restarts the ripple from frame 0.
  if (const auto* begin = input.getIf<In::Begin>()) {
    effect.touchX = effect.currentX = begin->p1;
    effect.touchY = effect.currentY = begin->p2;
    effect.state = State::Touching{begin->p0, 0};
    effect.ripplePlayhead.isPlaying = true;
    effect.ripplePlayhead.currentFrame = 0;
    effect.ripplePlayhead.totalframe = kRippleFrames;
    return true;
  }
  // A move or an end of another touch than the one held is not this effect's.
  const auto heldId = [&]() -> lang::Option<lang::Int> {
    if (const auto* t = effect.state.getIf<State::Touching>()) return lang::Some(t->p0);
    if (const auto* d = effect.state.getIf<State::Dragging>()) return lang::Some(d->p0);
    return lang::None;
  }();
  if (const auto* move = input.getIf<In::Move>()) {
    if (heldId.isNone() || heldId.get() != move->p0) return false;
    effect.currentX = move->p1;
    effect.currentY = move->p2;
    // Only the first move enters Dragging; later ones keep its step count running.
    if (!effect.state.is<State::Dragging>()) effect.state = State::Dragging{move->p0, 0};
    return false;
  }
  if (const auto* end = input.getIf<In::End>()) {
    if (heldId.isNone() || heldId.get() != end->p0) return false;
    effect.currentX = end->p1;
    effect.currentY = end->p2;
  }
  // Reached by an end of the held touch, and by an input of another kind, which clears the state
  // without an id check.
  effect.state = State::None{};
  return false;
}

}  // namespace vavuzav::context::logic
