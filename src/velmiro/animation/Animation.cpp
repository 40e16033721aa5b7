/*
 * Holds what parts and frame animations share: the factory, the reset for reuse and the showing of
 * a booked frame. All three rely on the virtual gotoAndStop, which the derived class has to supply
 * because the base version throws.
 */
#include "velmiro/animation/Animation.hpp"

#include "lang/TextError.hpp"
#include "platform/display/BlendModes.hpp"
#include "velmiro/animation/frame/FrameAnimation.hpp"
#include "velmiro/animation/parts/PartsAnimation.hpp"

namespace velmiro::animation {

Animation::Animation(double defaultScale) : defaultScale(defaultScale) {
  scaleX = defaultScale;
  scaleY = defaultScale;
  touchable = false;
}

std::shared_ptr<Animation> Animation::parse(const AnimationSourceKind& kind,
                                            const std::shared_ptr<IPartsAssetProvider>& provider) {
  std::shared_ptr<Animation> made;
  if (const auto* parts = kind.getIf<AnimationSourceKind::Parts>()) {
    made = parts::PartsAnimation::fromSource(parts->source, provider);
  } else {
    made = frame::FrameAnimation::parse(kind.as<AnimationSourceKind::Frame>().resource, provider);
  }
  // Called on the finished object, so the derived class's version runs; both branches must have
  // given a non-null animation.
  made->gotoAndStop(1);
  return made;
}

// Being noreturn, it lets the value-returning operations below end without a return statement.
void Animation::notImplemented() { throw lang::TextError("not implemented"); }

void Animation::gotoAndStop(lang::Int) { notImplemented(); }
void Animation::white(bool) { notImplemented(); }
void Animation::red(bool) { notImplemented(); }
void Animation::black(double) { notImplemented(); }
void Animation::setDefaultColorOffset(double, double, double) { notImplemented(); }
std::shared_ptr<platform::display::MeshStyle> Animation::set_style(std::shared_ptr<platform::display::MeshStyle>) {
  notImplemented();
}
std::string Animation::set_smoothing(std::string_view) { notImplemented(); }
double Animation::set_pixelSnapScale(double) { notImplemented(); }
double Animation::get_pixelSnapScale() const { notImplemented(); }
lang::Int Animation::set_color(lang::Int) { notImplemented(); }
lang::Int Animation::get_color() const { notImplemented(); }
std::string Animation::get_path() const { notImplemented(); }

void Animation::resetProperties() {
  // On a hidden animation this replaces an earlier booking with frame 1, which is shown once the
  // animation is visible again.
  gotoAndStop(1);
  x = 0;
  y = 0;
  pivotX = 0;
  pivotY = 0;
  zIndex1 = 0;
  zIndex2 = 0;
  filter = nullptr;
  alpha = 1;
  visible = true;
  scaleX = defaultScale;
  scaleY = defaultScale;
  blendMode = platform::display::BlendModes::AUTO;
  red(false);
}

// Compares the visibility with that of the last notification. Going from hidden to visible with
// bookedFrame 5 calls gotoAndStop(5) once; with -1 only the visibility is recorded.
void Animation::setRequiresRedraw() {
  const bool nowVisible = visible;
  if (!previousVisible_ && nowVisible && bookedFrame != -1) {
    // Cleared first: the notifications raised while the frame is shown
    // find nothing booked.
    const lang::Int frame = bookedFrame;
    bookedFrame = -1;
    // Set before the frame is shown, so a nested notification sees no change from hidden to
    // visible.
    previousVisible_ = true;
    gotoAndStop(frame);
  }
  previousVisible_ = nowVisible;
  DisplayNode::setRequiresRedraw();
}

}  // namespace velmiro::animation
