/*
 * Pairs a frame table read from a resource with a movie clip, then turns each frame request into a
 * texture index set on that clip. Both objects are fixed at construction; what changes later is
 * the clip's own state, the booked frame and the recorded colour kind. Colour effects look up the
 * clip's style at each call, so they reach whichever style is in place at that moment.
 */
#include "velmiro/animation/frame/FrameAnimation.hpp"

#include <cstdint>
#include <utility>

#include "lang/TextError.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "velmiro/animation/IColorEffectStyle.hpp"

namespace velmiro::animation::frame {

using platform::display::MeshStyle;
using platform::display::MovieClip;

std::shared_ptr<FrameAnimation> FrameAnimation::parse(
    const std::shared_ptr<const vavuzav::registry::ValueTree>& resource,
    const std::shared_ptr<IPartsAssetProvider>& provider) {
  if (!resource) throw lang::TextError("a frame animation needs its resource");
  // A missing or non-text name is let through here; the source's constructor reads the member
  // again and raises the error that names it.
  const vavuzav::registry::ValueTree* nameNode = resource->member("name");
  const std::string name =
      nameNode != nullptr && nameNode->kind() == vavuzav::registry::NodeKind::Text ? nameNode->asText() : std::string();
  auto source = std::make_shared<const FrameAnimationSource>(provider->getTextureIds(name), resource);
  std::shared_ptr<MovieClip> clip = provider->getMovieClip(name);
  return std::make_shared<FrameAnimation>(std::move(source), std::move(clip));
}

// Bases are initialised first, so the scale is read before sourceIn is moved away; sourceIn must
// not be null.
FrameAnimation::FrameAnimation(std::shared_ptr<const FrameAnimationSource> sourceIn, std::shared_ptr<MovieClip> clip)
    : Animation(sourceIn->scale), source(std::move(sourceIn)), movieClip(std::move(clip)) {
  if (!movieClip) throw lang::TextError("a frame animation needs its movie clip");
  movieClip->x = source->x;
  movieClip->y = source->y;
  if (!source->smoothing) movieClip->setTextureSmoothing(platform::display::TextureSmoothing::NONE);
  addChild(movieClip);
}

IColorEffectStyle* FrameAnimation::effects() const {
  return dynamic_cast<IColorEffectStyle*>(movieClip->style().get());
}

void FrameAnimation::gotoAndStop(lang::Int frame) {
  if (!visible) {
    // While hidden, the clip keeps its texture and only the latest frame is noted, replacing an
    // earlier note.
    bookedFrame = frame;
    return;
  }
  movieClip->setCurrentFrame(static_cast<std::size_t>(source->getImageFrame(frame)));
}

void FrameAnimation::white(bool on) {
  const lang::Int kind = on ? kColorWhite : kColorNone;
  if (kind == colorKind) return;
  colorKind = kind;
  if (IColorEffectStyle* s = effects()) s->white(on);
}

void FrameAnimation::red(bool on) {
  const lang::Int kind = on ? kColorRed : kColorNone;
  if (kind == colorKind) return;
  colorKind = kind;
  if (IColorEffectStyle* s = effects()) s->red(on);
}

void FrameAnimation::black(double level) {
  // Not compared with the current kind, because two black calls can differ in level.
  colorKind = kColorBlack;
  if (IColorEffectStyle* s = effects()) s->black(level);
}

void FrameAnimation::setDefaultColorOffset(double r, double g, double b) {
  if (IColorEffectStyle* s = effects()) s->setDefaultColorOffset(r, g, b);
}

std::shared_ptr<MeshStyle> FrameAnimation::set_style(std::shared_ptr<MeshStyle> style) {
  movieClip->setStyle(style);
  return style;
}

std::string FrameAnimation::set_smoothing(std::string_view smoothing) {
  movieClip->setTextureSmoothing(smoothing);
  return std::string(smoothing);
}

lang::Int FrameAnimation::set_color(lang::Int color) {
  // A negative colour wraps modulo 2^32: -1 reaches the clip as 4294967295.
  movieClip->setColor(static_cast<std::uint32_t>(color));
  return color;
}

lang::Int FrameAnimation::get_color() const { return static_cast<lang::Int>(movieClip->color()); }

}  // namespace velmiro::animation::frame
