/*
 * Settles which copies of one image are visible after a frame and passes appearance requests on to
 * them. Laying out a frame raises nextVisibleCount, and completeUpdate turns the difference from
 * the last frame into visibility changes. The appearance methods reach every suitable copy, hidden
 * ones included, so a copy shown later already looks right.
 */
#include "velmiro/animation/parts/PartsAnimationImageElement.hpp"

#include <utility>

#include "platform/display/Image.hpp"
#include "platform/display/Mesh.hpp"
#include "velmiro/animation/IColorEffectStyle.hpp"

namespace velmiro::animation::parts {

using platform::display::Image;
using platform::display::Mesh;

PartsAnimationImageElement::PartsAnimationImageElement(
    std::vector<std::shared_ptr<platform::display::DisplayNode>> copies, lang::Int firstObject)
    : images(std::move(copies)), currentVisibleCount(static_cast<lang::Int>(images.size())), firstObject_(firstObject) {
  if (!images.empty()) {
    pivotX = images.back()->pivotX;
    pivotY = images.back()->pivotY;
  }
}

void PartsAnimationImageElement::completeUpdate() {
  // Going from 5 copies to 2 hides copies 2, 3 and 4; going from 2 to 4 shows copies 2 and 3.
  if (nextVisibleCount < currentVisibleCount) {
    for (lang::Int i = nextVisibleCount; i < currentVisibleCount; ++i)
      images[static_cast<std::size_t>(i)]->visible = false;
  } else {
    for (lang::Int i = currentVisibleCount; i < nextVisibleCount; ++i)
      images[static_cast<std::size_t>(i)]->visible = true;
  }
  currentVisibleCount = nextVisibleCount;
  // The next frame hands out copies from the first again.
  nextVisibleCount = 0;
}

template <class F>
void PartsAnimationImageElement::eachEffect(F f) {
  for (const auto& copy : images) {
    auto* mesh = dynamic_cast<Mesh*>(copy.get());
    if (mesh == nullptr) continue;
    // Styles without colour effects are passed over.
    if (auto* effects = dynamic_cast<IColorEffectStyle*>(mesh->style().get())) f(*effects);
  }
}

void PartsAnimationImageElement::white(bool on) {
  eachEffect([on](IColorEffectStyle& s) { s.white(on); });
}
void PartsAnimationImageElement::red(bool on) {
  eachEffect([on](IColorEffectStyle& s) { s.red(on); });
}
void PartsAnimationImageElement::black(double level) {
  eachEffect([level](IColorEffectStyle& s) { s.black(level); });
}
void PartsAnimationImageElement::setDefaultColorOffset(double r, double g, double b) {
  eachEffect([&](IColorEffectStyle& s) { s.setDefaultColorOffset(r, g, b); });
}

void PartsAnimationImageElement::setColor(lang::Int color) {
  for (const auto& copy : images) {
    if (auto* mesh = dynamic_cast<Mesh*>(copy.get())) mesh->setColor(static_cast<std::uint32_t>(color));
  }
}

void PartsAnimationImageElement::setStyle(const std::shared_ptr<platform::display::MeshStyle>& style) {
  for (const auto& copy : images) {
    // Each mesh needs its own clone, so that later changes to one copy's style leave the others
    // alone.
    if (auto* mesh = dynamic_cast<Mesh*>(copy.get())) mesh->setStyle(style ? style->clone() : nullptr);
  }
}

void PartsAnimationImageElement::setSmoothing(std::string_view smoothing) {
  for (const auto& copy : images) {
    if (auto* image = dynamic_cast<Image*>(copy.get())) image->setTextureSmoothing(smoothing);
  }
}

}  // namespace velmiro::animation::parts
